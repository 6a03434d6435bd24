// A plaque that hangs from the top edge, by default from its middle, between what the screens keep at
// their top left and top right; a scene whose top middle is taken names another span of the edge. The
// text passes along the whole width but shows only through the plaque, which is clear while no part
// of the text is in it. Taps pass through it.
//
// The text stands still while it is outside the plaque: a move there would change nothing on the
// screen, yet it would cost the window a drawing at every frame.
import QtQuick
import "qrc:/ui"

Item {
    id: banner

    objectName: "banner"
    visible: false
    z: Theme.layer.banner
    width: 1600; height: 36

    // How far below the top edge the plaque hangs, so that its frame shows whole.
    readonly property real drop: 4

    // Where the text's end is on its way, measured from the right edge of the whole width.
    property real along
    // The span of the top edge that the plaque takes.
    property real plaqueLeft: 600
    property real plaqueWidth: 400
    // Whether the plaque would lie over an open popup, where it keeps clear while the text runs on.
    property bool covering: false

    Item {
        id: plaque
        objectName: "plaque"

        readonly property real textEnd: banner.width - x + banner.along
        readonly property bool crossed: textEnd > 0 && textEnd - words.width < width

        x: banner.plaqueLeft; y: banner.drop; width: banner.plaqueWidth; height: parent.height
        clip: true
        opacity: crossed && !banner.covering && width > 0 ? 1 : 0

        // Its whole frame shows, just below the edge.
        Rectangle {
            objectName: "frame"
            width: parent.width; height: parent.height
            radius: height / 2
            border { width: 2; color: Theme.trim }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.deepRed }
                GradientStop { position: 1; color: "#a8172a" }
            }
        }

        // Places are those of the text's end, measured from the right edge of the whole width.
        Item {
            x: banner.width - plaque.x; y: parent.height / 2

            Item {
                id: end

                Binding on x {
                    when: plaque.crossed
                    value: banner.along
                    restoreMode: Binding.RestoreNone
                }

                // Drawn once into a picture of its own, which then only slides: outlined text is costly
                // to draw again at every frame.
                Label {
                    id: words
                    objectName: "text"
                    x: -width; y: -height / 2
                    size: Theme.small; bold: true; outlined: true; color: Theme.gold
                    layer.enabled: visible && text !== ""
                    layer.textureSize: Qt.size(Math.ceil(width * viewport.pixelsPerUnit), Math.ceil(height * viewport.pixelsPerUnit))
                }
            }
        }
    }
}
