import QtQuick
import "qrc:/ui"

Popup {
    objectName: "taiXiuEvent"
    visible: true
    title: "Sự kiện Tài xỉu"
    dialogWidth: 1300
    dialogHeight: 780

    Well {
        width: 500; height: parent.height

        Avatar { objectName: "avatar"; x: 150; y: 30; width: 200 }
        Label { objectName: "myName"; y: 244; width: parent.width; size: Theme.large; bold: true; centred: true }
        Column {
            x: 36; y: 330; width: 428

            Fact { labelName: "toppedUp"; text: "Đã nạp" }
            Fact { labelName: "winnings"; text: "Đã thắng" }
        }
        Button { objectName: "play"; x: 24; y: 520; width: 216; text: "Chơi" }
        Button { objectName: "topUp"; x: 260; y: 520; width: 216; text: "Nạp"; kind: "gold" }
    }
    Label { x: 540; height: 80; size: Theme.large; bold: true; text: "Bảng xếp hạng" }
    IconButton { objectName: "refresh"; anchors.right: parent.right; icon: "Icon/refresh" }
    List {
        id: leaders
        objectName: "leaders"
        anchors { fill: parent; leftMargin: 524; topMargin: 92 }
        row: Well {
            width: leaders.rowWidth; height: 72

            Label { objectName: "rank"; width: 80; height: parent.height; bold: true; centred: true; color: Theme.gold }
            Label { objectName: "name"; x: 90; width: 380; height: parent.height }
            Label { objectName: "amount"; x: 480; width: 200; height: parent.height; bold: true; centred: true; color: Theme.gold }
        }
    }
}
