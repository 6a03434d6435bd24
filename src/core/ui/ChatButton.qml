// Every scene keeps this spot, below its top right corner, free. It floats above the scene, so while a popup is up
// in the scene it steps out of the way, as though that popup's backdrop lay over it: the frame of a wide popup
// reaches the spot, and nothing may lie on a frame.
import QtQuick
import "qrc:/ui"

IconButton {
    id: button

    readonly property bool covered: SceneCovers.shown > 0

    objectName: "worldChat"
    visible: false
    opacity: covered ? 0 : 1
    x: 1504; y: 112
    z: Theme.layer.chatButton
    icon: "Icon/globe"
    fill: Theme.deepFelt
    takesTaps: !covered
    silent: true

    Marker { objectName: "marker"; visible: false; x: 56 }
}
