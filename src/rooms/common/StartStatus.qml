// Shown between games: the countdown, and a button that asks to start at once.
// Parts: "countdown" and "start".
import QtQuick
import "qrc:/ui"

Item {
    id: status

    // Where the start button stands: by default under the countdown, so that it hides with it. A room whose
    // button stays on show through a game gives it a place of its own outside.
    property Item startHolder: status
    property real startX: (width - start.width) / 2
    property real startY: height - start.height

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
    Button { id: start; objectName: "start"; parent: status.startHolder; x: status.startX; y: status.startY; text: "Bắt đầu"; kind: "gold" }
}
