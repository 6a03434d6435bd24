// Every scene keeps this spot, below its top right corner, free.
import QtQuick
import "qrc:/ui"

IconButton {
    objectName: "worldChat"
    visible: false
    x: 1504; y: 112
    z: Theme.layer.chatButton
    icon: "Icon/globe"
    fill: Theme.deepFelt

    Marker { objectName: "marker"; visible: false; x: 56 }
}
