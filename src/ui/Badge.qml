// A small count on the corner of a button. Part: the label named by `labelName`.
import QtQuick

Rectangle {
    property alias labelName: count.objectName

    width: Math.max(38, count.implicitWidth + 18)
    height: 38
    radius: 19
    color: Theme.red
    border { width: 2; color: Theme.text }

    Label { id: count; anchors.centerIn: parent; size: Theme.small; bold: true }
}
