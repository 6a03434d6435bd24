// A small pill above the games, for something that is on offer.
import QtQuick
import "qrc:/ui"

Tap {
    id: offer

    property string text
    property string icon

    width: caption.x + caption.width + 22

    Well { anchors { fill: parent; topMargin: 6; bottomMargin: 6 } radius: 34 }
    Picture { x: 12; y: 14; width: 52; height: 52; source: offer.icon }
    Label { id: caption; x: 70; height: parent.height; text: offer.text; size: Theme.small }
}
