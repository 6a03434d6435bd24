// One line of a summary: a caption on the left, its value on the right. Part: the label named by `labelName`.
import QtQuick

Item {
    property alias text: caption.text
    property alias value: amount.text
    property alias valueColour: amount.color
    property alias labelName: amount.objectName

    width: parent.width
    height: 52

    Label { id: caption; height: parent.height; color: Theme.muted }
    Label {
        id: amount
        anchors { fill: parent; leftMargin: caption.width + 16 }
        horizontalAlignment: Text.AlignRight
        bold: true
        color: Theme.gold
    }
}
