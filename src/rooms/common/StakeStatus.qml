// Shown between hands: the table's state, the countdown, and a button that asks to start at once.
// Parts: "tableState", "countdown" and "start".
import QtQuick
import "qrc:/ui"

Item {
    readonly property bool counting: countdown.visible && countdown.text !== ""
    // Whether asking to start plays the click of every other button.
    property bool silentStart: false

    x: 500; y: 320
    width: 600; height: 190

    Well { visible: line.visible; anchors { fill: line; leftMargin: -32; rightMargin: -32 } radius: 32 }
    Label { id: line; objectName: "tableState"; visible: false; x: 300 - width / 2; height: 64 }
    Well { visible: parent.counting; anchors.fill: countdown; radius: 50; border { width: 3; color: Theme.trim } }
    Label { id: countdown; objectName: "countdown"; visible: false; x: 120; y: 84; width: 100; height: 100; size: 60; bold: true; centred: true; color: Theme.gold }
    Button { objectName: "start"; visible: parent.counting; silent: parent.silentStart; x: 240; y: 94; text: "Bắt đầu"; kind: "gold" }
}
