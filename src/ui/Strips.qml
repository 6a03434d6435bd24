// Shows a sibling item, drawn once, as pictures of a few rows each, in its place; the item itself is
// hidden meanwhile. The software renderer hands a picture of 96 rows or more to its helper threads and
// waits for them, which costs more than its pixels; a strip it moves or turns on its own thread.
import QtQuick

Item {
    id: strips

    required property Item source
    // Off, the source shows itself and no picture is kept.
    property bool active: true
    readonly property int rows: Math.round(height * viewport.pixelsPerUnit)
    // Fewer than the renderer's mark, as a turned strip spans a few rows more.
    readonly property int count: Math.ceil(rows / 80)

    x: source.x; y: source.y
    width: source.width; height: source.height

    Repeater {
        model: strips.active ? strips.count : 0

        ShaderEffectSource {
            readonly property int firstRow: Math.floor(strips.rows * index / strips.count)
            readonly property int endRow: Math.floor(strips.rows * (index + 1) / strips.count)

            y: firstRow / viewport.pixelsPerUnit
            width: strips.width; height: (endRow - firstRow) / viewport.pixelsPerUnit
            sourceItem: strips.source
            sourceRect: Qt.rect(0, y, width, height)
            hideSource: true
            smooth: true
            textureSize: Qt.size(Math.round(width * viewport.pixelsPerUnit), endRow - firstRow)
        }
    }
}
