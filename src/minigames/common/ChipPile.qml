// The chips on one bet place, and in front of them the player's own stake there.
import QtQuick
import "qrc:/ui"

Item {
    Item { objectName: "chips" }
    Rectangle {
        visible: stake.text !== ""
        x: -width / 2; y: 12
        width: stake.implicitWidth + 24; height: 30
        radius: 15
        color: Theme.deepNight
        border { width: 2; color: Theme.gold }
        Label { id: stake; objectName: "stake"; anchors.centerIn: parent; size: Theme.small; bold: true; color: Theme.gold }
    }
}
