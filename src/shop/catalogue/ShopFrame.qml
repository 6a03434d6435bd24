// What every shop has around its halves, which go in its panel.
import QtQuick
import "qrc:/ui"
import "qrc:/core/ui"
import "qrc:/shop/purchase"

Item {
    default property alias content: body.data
    property alias title: panel.title
    readonly property bool ownsParts: true

    anchors.centerIn: parent
    width: 1600
    height: 900

    Popup {
        id: panel
        objectName: "panel"
        dialogWidth: 1400
        dialogHeight: 810

        Item { id: body; anchors.fill: parent }
        Rectangle {
            objectName: "promotion"
            visible: false
            y: -96
            width: 340; height: 60
            radius: 30
            color: Theme.red
            border { width: 2; color: Theme.gold }

            Label { x: 28; height: parent.height; text: "Khuyến mãi"; bold: true }
            Label { objectName: "multiplier"; x: 210; width: 110; height: parent.height; size: Theme.title; bold: true; centred: true; color: Theme.gold }
        }
    }
    CardConfirmation {}
    ProcessingCover {}
    PopupFullManager {}
    PopupAlertManager { objectName: "cardReply" }
    PopupAlertManager {}
}
