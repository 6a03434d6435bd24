// Every scene keeps this spot, below its top right corner, free. It floats above the scene, so a popup
// there dims it and keeps it from taps, as that popup's backdrop does to the rest of the screen.
import QtQuick
import "qrc:/ui"

IconButton {
    id: button

    readonly property bool covered: SceneCovers.shown > 0

    objectName: "worldChat"
    visible: false
    x: 1504; y: 112
    z: Theme.layer.chatButton
    icon: "Icon/globe"
    fill: Theme.deepFelt
    takesTaps: !covered

    Marker { id: marker; objectName: "marker"; visible: false; x: 56 }
    Repeater {
        model: SceneCovers.shown
        Rectangle {
            objectName: "dim"; width: button.width; height: width; radius: width / 2; color: Theme.dim
            // The dot stands out of the button's round.
            Rectangle { visible: marker.visible; x: marker.x; y: marker.y; width: marker.width; height: width; radius: width / 2; color: Theme.dim }
        }
    }
}
