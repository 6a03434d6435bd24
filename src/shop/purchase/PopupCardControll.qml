import QtQuick
import "qrc:/ui"

Item {
    id: cardPopup

    readonly property bool ownsParts: true
    property bool quiet: true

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
        closesSilently: cardPopup.quiet

        CardForm {
            width: parent.width
            silent: cardPopup.quiet

            Well {
                x: parent.width - width
                width: parent.half; height: Theme.target

                Label { objectName: "price"; anchors.fill: parent; size: Theme.large; bold: true; centred: true; color: Theme.gold }
            }
        }
    }
    ProcessingCover {}
}
