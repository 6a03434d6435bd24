// A chat's lines, the newest at the bottom.
import QtQuick
import "qrc:/ui"

List {
    id: lines

    spacing: 0
    followsEnd: true

    row: Tap {
        id: line

        // A line's own colour, where it has one.
        property color tint: "transparent"

        objectName: "line"
        silent: true
        width: lines.rowWidth
        height: Math.max(Theme.target, words.implicitHeight + 32)
        pressedScale: 0.99

        Rectangle {
            y: 6
            width: words.contentWidth + 48; height: parent.height - 12
            radius: 26
            color: Theme.panel
            border { width: 1; color: Qt.alpha(words.color, 0.3) }
        }
        Label { id: words; objectName: "words"; color: line.tint.a > 0 ? line.tint : Theme.text; x: 24; width: parent.width - 48; height: parent.height; wraps: true; elide: Text.ElideNone }
    }
}
