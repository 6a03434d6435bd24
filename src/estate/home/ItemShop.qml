// A row of an item list: something owned, or locked and on sale.
import QtQuick
import "qrc:/ui"
import "qrc:/estate/cells"

Tap {
    id: row

    property bool owned: false
    property bool inUse: false

    objectName: owned ? "ownedItem" : "lockedItem"
    height: 132
    pressedScale: owned ? 1 : 0.985

    Well { anchors.fill: parent; color: row.owned ? Theme.raised : Theme.well }
    Picture { objectName: "picture"; x: 16; y: 10; width: 112; height: 112 }
    Label { id: name; objectName: "name"; x: 148; y: 12; width: Math.min(implicitWidth, 340); size: 32; bold: true }
    Label { objectName: "level"; x: name.x + name.width + 18; y: 18; size: Theme.small; color: row.owned ? Theme.gold : Theme.muted }
    Row {
        x: 148; y: row.owned ? 58 : 72
        spacing: 8

        Label { text: "Điểm"; size: Theme.small; color: Theme.muted }
        Label { objectName: "points"; size: Theme.small; rightPadding: 20 }
        Label { text: "Doanh thu"; size: Theme.small; color: Theme.muted }
        Label { objectName: "revenue"; size: Theme.small }
    }
    Bar { objectName: "health"; visible: row.owned; x: 148; y: 98; width: 440; colour: fill < 0.5 ? Theme.error : Theme.good }
    Row {
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        visible: row.owned
        spacing: 16

        Label { objectName: "inUse"; visible: row.inUse; width: 200; height: 80; text: "Đang dùng"; centred: true; color: Theme.good }
        Button { objectName: "use"; visible: !row.inUse; width: 200; text: "Sử dụng"; kind: "green" }
        Button { objectName: "improve"; width: 200; text: "Nâng cấp" }
    }
    Column {
        visible: !row.owned
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width - 300
        spacing: 8

        Price { objectName: "gems"; gems: true }
        Price { objectName: "chips" }
    }
    Picture { visible: !row.owned; x: parent.width - 90; y: 38; width: 56; height: 56; source: "🔒" }
}
