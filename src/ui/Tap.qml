// A button with no look of its own: whatever is put in it shrinks a little while pressed.
import QtQuick

Item {
    id: tap

    default property alias content: face.data
    property bool silent: false
    // A button that is only a picture for now: it takes no taps, and keeps its look.
    property bool takesTaps: true
    property real pressedScale: 0.95
    readonly property alias pressed: area.pressed
    signal clicked

    implicitWidth: Theme.target
    implicitHeight: Theme.target

    MouseArea {
        id: area
        enabled: tap.takesTaps
        anchors.fill: parent
        onClicked: tap.clicked()
    }
    Item {
        id: face
        anchors.fill: parent
        scale: area.pressed ? tap.pressedScale : 1
        opacity: tap.enabled ? 1 : 0.45
    }
}
