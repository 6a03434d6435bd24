// A button that the code repeats while it is held.
import QtQuick
import "qrc:/ui"

Touch {
    id: hold

    property string text
    property string icon

    width: Theme.target
    height: Theme.target

    Panel { anchors.fill: parent; radius: height / 2; scale: hold.pressed ? 0.94 : 1 }
    Picture { anchors.centerIn: parent; width: 48; height: 48; source: hold.icon }
    Label { anchors.fill: parent; text: hold.text; bold: true; centred: true }
}
