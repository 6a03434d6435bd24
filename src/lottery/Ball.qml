// A lottery ball. Part: the label named by `labelName`.
import QtQuick
import "qrc:/ui"

Rectangle {
    id: ball

    property color colour: Theme.red
    property alias text: digits.text
    property alias labelName: digits.objectName

    width: 72
    height: width
    radius: width / 2
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(ball.colour, 1.45) }
        GradientStop { position: 1; color: Qt.darker(ball.colour, 1.5) }
    }

    Rectangle { anchors { fill: parent; margins: ball.width * 0.13 } radius: width / 2; color: Theme.text }
    Label {
        id: digits
        anchors { fill: parent; margins: ball.width * 0.15 }
        size: ball.width * 0.38
        bold: true; centred: true; shrinks: true
        color: Theme.ink
    }
}
