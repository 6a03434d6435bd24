// One game on the home screen. A tile with a `gameID` enters that game's waiting room.
import QtQuick
import "qrc:/ui"

Tap {
    id: tile

    property int gameID: 0
    property string text
    property color colour: Theme.felt
    property string picture: objectName

    width: 210
    height: 246

    Rectangle { y: 6; width: parent.width; height: parent.height; radius: 28; color: "#66000000" }
    Rectangle {
        anchors.fill: parent
        radius: 28
        border { width: 3; color: Theme.trim }
        gradient: Gradient {
            GradientStop { position: 0; color: tile.colour }
            GradientStop { position: 0.75; color: Qt.darker(tile.colour, 2.4) }
            GradientStop { position: 1; color: Qt.darker(tile.colour, 4) }
        }
    }
    Picture { x: 7; y: 12; width: 196; height: 156; source: "Game/" + tile.picture }
    Label { x: 8; y: 168; width: 194; height: 70; text: tile.text; size: 27; lineHeight: 0.9; bold: true; centred: true; wraps: true }
}
