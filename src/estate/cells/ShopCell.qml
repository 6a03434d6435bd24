// A skin or an estate item on sale in the item shop.
import QtQuick
import "qrc:/ui"

Tap {
    objectName: "offer"
    width: 300; height: 290

    Well { anchors.fill: parent }
    Picture { objectName: "picture"; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 144; height: 144 }
    Label { objectName: "name"; x: 8; y: 158; width: parent.width - 16; bold: true; centred: true }
    Label { objectName: "endDay"; x: 8; y: 198; width: parent.width - 16; size: Theme.small; centred: true; color: Theme.error }
    Row {
        objectName: "yield"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 198
        spacing: 8

        Picture { width: 28; height: 28; source: "⭐" }
        Label { objectName: "points"; size: Theme.small; color: Theme.muted; rightPadding: 10 }
        Picture { width: 28; height: 28; source: "📈" }
        Label { objectName: "revenue"; size: Theme.small; color: Theme.muted }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 240
        spacing: 18

        Price { objectName: "gems"; gems: true }
        Price { objectName: "chips" }
    }
}
