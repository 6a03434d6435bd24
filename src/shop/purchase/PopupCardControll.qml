import QtQuick
import "qrc:/ui"

Item {
    readonly property bool ownsParts: true

    objectName: "cardPopup"
    anchors.centerIn: parent
    width: 1600
    height: 900
    visible: false

    Popup {
        objectName: "panel"
        visible: true
        title: "Nạp thẻ điện thoại"
        dialogWidth: 780
        dialogHeight: 570

        CardForm {
            width: parent.width

            Well {
                x: parent.width - width
                width: parent.half; height: Theme.target

                Label { objectName: "price"; anchors.fill: parent; size: Theme.large; bold: true; centred: true; color: Theme.gold }
            }
        }
    }
    ProcessingCover {}
}
