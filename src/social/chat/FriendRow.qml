// One friend: portrait, name, whether they are online, and a button that ends the friendship.
import QtQuick
import "qrc:/ui"

Tap {
    id: row

    property string looks
    property bool online: false
    property bool chosen: false

    objectName: "friend"
    height: 104
    pressedScale: 0.98

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: row.chosen ? Theme.raised : Theme.panel
        border { width: row.chosen ? 3 : 1; color: row.chosen ? Theme.gold : Theme.line }
    }
    Avatar { objectName: "avatar"; x: 10; y: 10; width: 84; opacity: row.online ? 1 : 0.55 }
    Label { objectName: "name"; x: 106; y: 14; width: parent.width - 190; bold: true }
    Rectangle { x: 108; y: 64; width: 16; height: 16; radius: 8; color: status.color }
    Label {
        id: status
        objectName: "status"
        x: 132; y: 57
        size: Theme.small
        text: row.online ? "Trực tuyến" : "Ngoại tuyến"
        color: row.online ? Theme.good : Theme.muted
    }
    Tap {
        objectName: "remove"
        x: parent.width - 84; y: 12

        Picture { anchors.centerIn: parent; width: 32; height: 32; source: "Icon/close"; tint: Theme.error }
    }
}
