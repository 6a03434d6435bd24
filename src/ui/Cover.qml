// Dims the whole window and swallows what is aimed at anything below it.
import QtQuick

Tap {
    id: cover

    property color color: Theme.dim

    anchors.centerIn: parent
    width: viewport.width + 2
    height: viewport.height + 2
    silent: true
    pressedScale: 1

    Rectangle { anchors.fill: parent; color: cover.color }
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.NoButton; onWheel: wheel => wheel.accepted = true }
}
