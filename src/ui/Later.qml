// What a scene does not show at its opening: the content is made the first time it is shown, or once
// `made` is set, and kept. Until then it is a bare item that costs next to nothing to build.
import QtQuick

Loader {
    // Stays set.
    property bool made: false

    active: made
    onVisibleChanged: if (visible) made = true
    Component.onCompleted: if (visible) made = true
}
