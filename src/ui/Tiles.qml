// Shows a sibling item, drawn once, as squares in its place, for a drawing that turns at any angle; the item itself
// is hidden meanwhile. The software renderer hands a picture that spans 96 rows or more to its helper threads and
// waits for them, which costs more than its pixels, and a turned square spans at most its side times √2 rows. A round
// one leaves out the squares outside the item's circle, so that a turn redraws little more than the circle.
import QtQuick

Item {
    id: tiles

    required property Item source
    property bool round: false
    // Where the item is drawn scaled, the pixels that a unit takes on screen.
    property real pixelsPerUnit: viewport.pixelsPerUnit
    readonly property real side: 64 / pixelsPerUnit
    readonly property int columns: Math.ceil(width / side)
    readonly property int rows: Math.ceil(height / side)

    x: source.x; y: source.y
    width: source.width; height: source.height

    Repeater {
        model: tiles.columns * tiles.rows

        ShaderEffectSource {
            readonly property real fromX: index % tiles.columns * tiles.side
            readonly property real fromY: Math.floor(index / tiles.columns) * tiles.side
            // How far the square's nearest point lies from the centre.
            readonly property real reach: Math.hypot(Math.max(fromX, Math.min(tiles.width / 2, fromX + tiles.side)) - tiles.width / 2,
                                                     Math.max(fromY, Math.min(tiles.height / 2, fromY + tiles.side)) - tiles.height / 2)

            visible: !tiles.round || reach < Math.min(tiles.width, tiles.height) / 2
            x: fromX; y: fromY
            width: Math.min(tiles.side, tiles.width - fromX); height: Math.min(tiles.side, tiles.height - fromY)
            sourceItem: tiles.source
            sourceRect: Qt.rect(fromX, fromY, width, height)
            hideSource: true
            smooth: true
            textureSize: Qt.size(Math.ceil(width * tiles.pixelsPerUnit), Math.ceil(height * tiles.pixelsPerUnit))
        }
    }
}
