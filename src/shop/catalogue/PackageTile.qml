// One package on sale: a heap of chips or gems, its amount and its price.
import QtQuick
import "qrc:/ui"

Tap {
    id: tile

    property bool gems: false
    property string priceUnit
    readonly property bool wide: width > 400

    objectName: "package"
    height: 276
    pressedScale: 0.97

    Rectangle {
        anchors.fill: parent
        radius: 24
        border { width: 2; color: tile.gems ? "#6fd8ff" : Theme.trim }
        gradient: Gradient {
            GradientStop { position: 0; color: tile.gems ? "#2c5a9c" : "#7a3a86" }
            GradientStop { position: 1; color: tile.gems ? "#151c48" : "#2e1446" }
        }
    }
    Picture { objectName: "picture"; x: tile.wide || badge.visible ? 10 : (tile.width - width) / 2; y: tile.wide ? 10 : 14; width: tile.wide ? 180 : 116; height: width }
    Column {
        x: tile.wide ? 190 : 8
        y: tile.wide ? 104 - height / 2 : 162 - height / 2
        width: tile.width - x - 8

        Label { objectName: "amount"; width: parent.width; size: tile.wide ? 48 : 34; bold: true; centred: true; shrinks: true; color: tile.gems ? "#bdf0ff" : Theme.gold }
        Row {
            objectName: "goldLine"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Picture { width: 30; height: 30; source: "Icon/gold" }
            Label { objectName: "gold"; size: Theme.small }
        }
    }
    Rectangle {
        x: 16; y: tile.height - 72
        width: tile.width - 32; height: 58
        radius: 29
        border { width: 2; color: "#7fe3b4" }
        gradient: Gradient {
            GradientStop { position: 0; color: "#35bd7f" }
            GradientStop { position: 1; color: "#0f6b45" }
        }

        Row {
            anchors.centerIn: parent
            spacing: 8

            Label { objectName: "price"; size: 30; bold: true }
            Label { visible: text !== ""; text: tile.priceUnit; size: 30; bold: true }
        }
    }
    Badge { id: badge; objectName: "vipBadge"; labelName: "bonus"; visible: false; anchors { right: parent.right; top: parent.top; margins: 8 } }
}
