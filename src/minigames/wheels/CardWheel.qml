import QtQuick
import "qrc:/ui"
import "qrc:/core/ui"

Item {
    readonly property bool ownsParts: true

    objectName: "cardWheelPopup"
    anchors.fill: parent
    visible: false

    Popup {
        objectName: "panel"
        visible: true
        title: "Vòng quay thẻ cào"
        dialogWidth: 1400
        dialogHeight: 850

        // The rays over the dialog's own gradient, opaque: a spin draws again nothing of what lies under the dialog.
        Picture { width: 700; height: 700; source: "Wheels/backdrop" }
        PrizeWheel { x: 10; y: 10 }
        Column {
            x: 750
            width: 570
            spacing: 22

            Row {
                spacing: 14

                Balance { labelName: "chips"; width: 310; silent: true }
                Balance { labelName: "gold"; width: 246; icon: "Icon/gold"; silent: true }
            }
            Well {
                width: parent.width; height: 270

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 20
                    spacing: 30

                    Repeater {
                        model: ["viettel", "mobifone", "vinaphone"]

                        Picture { width: 150; height: 110; source: "Money/" + modelData }
                    }
                }
                Label {
                    x: 24; y: 140
                    width: parent.width - 48; height: 110
                    centred: true; wraps: true
                    text: "Quay trúng chip và thẻ cào.\nThẻ được gửi vào hộp thư của bạn."
                }
            }
            Well {
                width: parent.width; height: 144

                Column {
                    anchors { fill: parent; margins: 20 }

                    Fact { text: "Miễn phí"; labelName: "turns" }
                    Fact { text: "Quay bằng Gold"; labelName: "cost" }
                }
            }
            Button { objectName: "start"; width: parent.width; height: 120; size: 48; text: "QUAY"; kind: "gold"; silent: true }
        }
        Panel {
            objectName: "notice"
            visible: false
            x: 20; y: 250
            width: 660; height: 200

            Label { objectName: "noticeText"; anchors { fill: parent; margins: 20 } size: 32; bold: true; centred: true; wraps: true }
        }
    }
    PopupFullManager {}
}
