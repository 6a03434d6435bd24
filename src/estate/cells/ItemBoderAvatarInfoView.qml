import QtQuick
import "qrc:/ui"

Tap {
    objectName: "choice"
    width: 116; height: width

    Well { anchors.fill: parent }
    Picture { objectName: "picture"; anchors { fill: parent; margins: 8 } }
}
