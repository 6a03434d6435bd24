import QtQuick
import "qrc:/ui"

Item {
    width: 1600
    height: 900

    component Step: Button {
        property real increment

        objectName: "add" + increment.toFixed()
        width: 187
    }

    Popup {
        objectName: "chipGift"
        title: "Tặng chip"
        dialogHeight: 680

        Picture { y: 4; width: 150; height: 150; source: "🎁" }
        Label { objectName: "receiver"; x: 170; width: 290; height: 160; size: 32; bold: true; shrinks: true }
        Well {
            anchors.right: parent.right
            y: 25
            width: 320; height: 110

            Picture { x: 20; y: 20; width: 70; height: 70; source: "Icon/chip" }
            Label { objectName: "amount"; x: 100; width: 204; height: 110; size: 52; bold: true; centred: true; shrinks: true; color: Theme.gold }
        }
        Row {
            objectName: "steps"
            y: 184
            spacing: 16

            Step { increment: 500000 }
            Step { increment: 1000000 }
            Step { increment: 5000000 }
            Step { increment: 50000000 }
        }
        Column {
            y: 304
            width: parent.width

            Fact { text: "Phí chuyển"; labelName: "fee" }
            Fact { text: "Hạn mức theo cấp VIP"; labelName: "limit" }
        }
        Button {
            objectName: "confirm"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 320
            text: "Xác nhận"
            kind: "gold"
        }
    }
}
