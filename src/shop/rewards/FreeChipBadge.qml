// Lies on the home screen's free-chips button: the wait until the next video, or a sign that one is ready.
import QtQuick
import "qrc:/ui"

Item {
    id: badge

    property string phase  // "CountDownFreeChip", "FreeChipCanReceive" or empty

    anchors.fill: parent

    Rectangle {
        objectName: "countdown"
        visible: false
        x: 84; y: 57
        width: 130; height: 32
        radius: 16
        color: Theme.deepRed
        border { width: 1; color: Theme.trim }

        Label { objectName: "time"; anchors.fill: parent; size: Theme.small; centred: true }
    }
    Rectangle {
        id: ready
        objectName: "ready"
        visible: badge.phase === "FreeChipCanReceive"
        x: parent.width - 30; y: -2
        width: 34; height: 34
        radius: 17
        color: Theme.red
        border { width: 2; color: Theme.text }

        Picture { anchors.centerIn: parent; width: 20; height: 20; source: "Icon/play" }
        SequentialAnimation on scale {
            running: ready.visible
            loops: 4

            NumberAnimation { to: 1.3; duration: 300 }
            NumberAnimation { to: 1; duration: 300 }
        }
    }
}
