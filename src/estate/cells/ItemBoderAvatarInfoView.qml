import QtQuick
import "qrc:/ui"

Tap {
    id: choice

    // A portrait to show inside a border, so that the border reads as one.
    property string under: ""

    objectName: "choice"
    width: 116; height: width

    Well { anchors.fill: parent }
    Picture { visible: choice.under !== ""; anchors { fill: parent; margins: 14 } round: true; source: choice.under }
    Picture { objectName: "picture"; anchors { fill: parent; margins: 8 } }
}
