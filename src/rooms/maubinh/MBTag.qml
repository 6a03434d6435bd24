// A word or two on a pill: the type of a row, or how far an opponent is.
import QtQuick
import "qrc:/ui"

Rectangle {
    property alias text: words.text
    property alias textColour: words.color

    visible: false
    width: words.implicitWidth + 36; height: 40
    radius: 20
    color: Theme.night
    border { width: 2; color: Theme.trim }

    Label { id: words; anchors.centerIn: parent; size: 26; bold: true; color: Theme.gold }
}
