// Dims the whole window and swallows what is aimed at anything below it.
import QtQuick

Tap {
    id: cover

    property color color: Theme.dim
    // Whether this cover is one of those that SceneCovers counts: shown, translucent and in the scene.
    property bool counted: false

    function liesInScene() {
        for (let item = parent; item; item = item.parent) {
            if (item === viewport.scene) return true;
        }
        return false;
    }
    function recount() {
        const counts = visible && color.a > 0 && color.a < 1 && liesInScene();
        if (counts === counted) return;
        counted = counts;
        SceneCovers.shown += counts ? 1 : -1;
    }

    // Twice the window: a popup opened inside another is centred on a view that lies off the window's centre.
    anchors.centerIn: parent
    width: 2 * viewport.width + 2
    height: 2 * viewport.height + 2
    silent: true
    pressedScale: 1

    onVisibleChanged: recount()
    onColorChanged: recount()
    onParentChanged: recount()
    Component.onCompleted: recount()
    Component.onDestruction: if (counted) SceneCovers.shown -= 1

    Rectangle { anchors.fill: parent; color: cover.color }
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.NoButton; onWheel: wheel => wheel.accepted = true }
}
