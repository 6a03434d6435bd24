// A pill with a caption. One "gold" button per view marks the main action.
import QtQuick

Tap {
    id: button

    property string text
    property string icon
    property string kind: "plain"  // or "gold", "green", "red"
    property int size: 30
    readonly property var colours: ({
        plain: ["#7d58ad", "#4a2c70", "#a27fd0"],
        gold: [Theme.gold, Theme.deepGold, "#fff0b8"],
        green: ["#35bd7f", "#0f6b45", "#7fe3b4"],
        red: ["#ea4a58", "#a3142a", "#ff9aa2"]
    })[kind]

    implicitWidth: 240

    Rectangle {
        y: 5
        width: parent.width
        height: parent.height
        radius: Math.min(height / 2, 40)
        color: "#59000000"
    }
    Rectangle {
        anchors.fill: parent
        radius: Math.min(height / 2, 40)
        border { width: 2; color: button.colours[2] }
        gradient: Gradient {
            GradientStop { position: 0; color: button.colours[button.pressed ? 1 : 0] }
            GradientStop { position: 1; color: button.colours[1] }
        }
    }
    Row {
        anchors.centerIn: parent
        spacing: 10

        Picture {
            visible: button.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: 42; height: 42
            source: button.icon
            tint: button.kind === "gold" && button.icon.startsWith("Icon/") ? Theme.ink : "white"
        }
        Label {
            visible: text !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.width - (button.icon ? 80 : 28))
            text: button.text
            size: button.size
            bold: true
            centred: true
            color: button.kind === "gold" ? Theme.ink : Theme.text
        }
    }
}
