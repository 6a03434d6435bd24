// A horse's number on its racing colour.
import QtQuick
import "qrc:/ui"

Rectangle {
    property int number: 1

    width: 52
    height: width
    radius: width / 4
    color: ["#e02b3c", "#2b6fe0", "#f5c518", "#1fa85a", "#9a4ce0", "#f07818"][number - 1]
    border { width: 2; color: Theme.text }

    Label { anchors.centerIn: parent; text: parent.number; size: Math.max(24, parent.width * 0.66); bold: true; color: parent.number === 3 ? Theme.ink : "white" }
}
