// The root of a whole screen: the canvas, with a backdrop that fills any window.
import QtQuick

Item {
    id: scene

    property string backdrop: "Backdrop/night"
    property alias backdropTint: picture.tint
    property alias backdropDrawnWhenReady: picture.drawnWhenReady
    // The span of the top edge from which the broadcast banner hangs, clear of the players, timers,
    // titles and buttons that the screen keeps at its top.
    property real bannerLeft: 600
    property real bannerWidth: 400

    width: 1600
    height: 900

    Picture {
        id: picture
        readonly property real growth: Math.max(viewport.width / 1600, viewport.height / 900)
        anchors.centerIn: parent
        width: 1600 * growth
        height: 900 * growth
        stretch: true
        source: scene.backdrop
    }
    // Takes the keyboard away from a field when the player taps beside it, and keeps taps from
    // reaching a screen below.
    MouseArea { anchors.fill: picture; onPressed: forceActiveFocus() }
}
