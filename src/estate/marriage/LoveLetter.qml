// A ring beside a sheet of paper. Parts: "ring" and "text".
import QtQuick
import "qrc:/ui"

Item {
    width: parent.width

    Well {
        width: 300; height: parent.height

        Picture { anchors.centerIn: parent; width: Math.min(290, parent.height); height: width; source: "Effect/rays" }
        Picture { objectName: "ring"; anchors.centerIn: parent; width: 200; height: 200 }
    }
    Rectangle {
        anchors { fill: parent; leftMargin: 320 }
        radius: 20
        color: "#fff3ea"
        border { width: 4; color: "#f29ab8" }

        Picture { anchors { right: parent.right; bottom: parent.bottom; margins: 14 } width: 64; height: 64; source: "🌷"; opacity: 0.5 }
        Label { objectName: "text"; anchors { fill: parent; margins: 28 } size: 32; wraps: true; shrinks: true; centred: true; color: "#7a1c44" }
    }
}
