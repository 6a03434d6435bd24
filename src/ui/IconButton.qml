// A round button with a picture, and optionally a caption below it.
import QtQuick

Tap {
    id: button

    property string icon
    property string text
    property color fill: Theme.well

    implicitWidth: text ? 140 : Theme.target
    implicitHeight: text ? 114 : Theme.target

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(button.width, button.height - (button.text ? 34 : 0))
        height: width
        radius: width / 2
        color: button.pressed ? Theme.raised : button.fill
        border { width: 2; color: Theme.trim }

        Picture {
            anchors.centerIn: parent
            width: Math.round(parent.width * 0.62)
            height: width
            source: button.icon
        }
    }
    Label {
        visible: text !== ""
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        text: button.text
        size: Theme.small
    }
}
