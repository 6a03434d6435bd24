// Shown between games: the countdown, and a button that asks to start at once.
// Parts: "countdown" and "start".
import QtQuick
import "qrc:/ui"

Item {
    objectName: "status"
    x: 560; y: 300
    width: 480; height: 230

    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 480; height: countdown.text ? 136 : 72
        radius: 36

        Label { y: 18; width: parent.width; text: "Chờ bắt đầu ván mới"; centred: true }
        Label { id: countdown; objectName: "countdown"; y: 52; width: parent.width; size: 60; bold: true; centred: true; color: Theme.gold }
    }
    Button { objectName: "start"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } text: "Bắt đầu"; kind: "gold" }
}
