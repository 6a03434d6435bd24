// A picture in a burst of light on a coloured card. Captions go in as children.
import QtQuick
import "qrc:/ui"

Rectangle {
    id: card

    property alias source: picture.source
    property color colour: Theme.red
    property real pictureSize: 220
    property real pictureCentre: height / 2

    radius: 24
    border { width: 2; color: Theme.trim }
    gradient: Gradient {
        GradientStop { position: 0; color: card.colour }
        GradientStop { position: 1; color: Qt.darker(card.colour, 3) }
    }

    Picture {
        anchors.centerIn: picture
        width: Math.min(card.width, 2 * card.pictureCentre) - 4; height: width
        source: "Effect/rays"
        opacity: 0.65
    }
    Picture {
        id: picture
        x: (card.width - width) / 2; y: card.pictureCentre - height / 2
        width: card.pictureSize; height: width
    }
}
