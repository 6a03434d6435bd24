// A popup that says one thing, with its buttons in a row below. It grows with its text.
// Part: "text".
import QtQuick

Popup {
    default property alias buttons: row.data
    property alias text: message.text

    title: "Thông báo"
    dialogWidth: 900
    dialogHeight: message.height + 260

    Label {
        id: message
        objectName: "text"
        x: 16
        width: parent.width - 32
        height: Math.min(Math.max(implicitHeight + 20, 150), 560)
        size: 32
        lineHeight: 1.15
        wraps: true
        centred: true
        elide: Text.ElideNone
        clip: implicitHeight > height
    }
    Row {
        id: row
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 24
    }
}
