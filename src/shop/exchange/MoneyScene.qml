// A whole screen with a title, a way back and one panel.
import QtQuick
import "qrc:/ui"
import "qrc:/core/ui"

Scene {
    default property alias content: body.data
    property alias title: heading.text

    IconButton { objectName: "back"; x: 24; y: 24; icon: "Icon/back" }
    Label { id: heading; y: 24; width: parent.width; height: 80; size: 52; bold: true; centred: true; color: Theme.gold }
    Panel {
        x: 110; y: 140
        width: 1380; height: 700

        Item { id: body; anchors { fill: parent; margins: 32 } }
    }
    PopupAlertManager {}
}
