// A thin strip above what the screens keep along their top. Taps pass through it.
import QtQuick
import "qrc:/ui"

Rectangle {
    objectName: "banner"
    visible: false
    z: Theme.layer.banner
    width: 1600; height: 32
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#007d0f20" }
        GradientStop { position: 0.25; color: "#c07d0f20" }
        GradientStop { position: 0.85; color: "#c07d0f20" }
        GradientStop { position: 1; color: "#007d0f20" }
    }
    clip: true

    Item {
        x: parent.width; y: parent.height / 2

        Item {
            objectName: "textEnd"

            // Drawn once into a picture of its own, which then only slides: outlined text is costly
            // to draw again at every frame.
            Label {
                objectName: "text"
                x: -width; y: -height / 2
                size: Theme.small; bold: true; outlined: true; color: Theme.gold
                layer.enabled: visible && text !== ""
                layer.textureSize: Qt.size(Math.ceil(width * viewport.pixelsPerUnit), Math.ceil(height * viewport.pixelsPerUnit))
            }
        }
    }
}
