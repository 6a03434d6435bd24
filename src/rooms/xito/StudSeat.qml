// A seat at a stud table, with its hand, its last move and the name of its hand.
import QtQuick
import "qrc:/ui"
import "qrc:/rooms/common"

Seat {
    id: seat

    property int cardCount: 5
    property real cardWidth: 88
    property real cardStep: cardCount > 3 ? 46 : 62
    // The hand lies beside the seat, towards the middle of the table.
    property real handX: x > 800 ? -hand.width - 16 : width + 16
    property real handY: 56

    moneyAt: Qt.point(hand.x + hand.width / 2 - 100, hand.y - 46)
    moneyOnPlate: true

    Item {
        id: hand
        x: seat.handX; y: seat.handY
        width: seat.cardWidth + seat.cardStep * (seat.cardCount - 1)
        height: seat.cardWidth * 184 / 136

        Repeater {
            model: seat.cardCount

            XTCardItem { objectName: "card" + index; x: index * seat.cardStep; width: seat.cardWidth }
        }
        Ribbon { objectName: "handType"; visible: false; x: (hand.width - width) / 2; y: hand.height - 28; width: 300 }
        Well {
            visible: points.visible
            anchors { fill: points; leftMargin: -20; rightMargin: -20 }
            color: Theme.deepNight
            border { width: 2; color: Theme.trim }
        }
        Label { id: points; objectName: "points"; visible: false; x: (hand.width - width) / 2; y: hand.height - 28; height: 46; size: 30; bold: true }
    }
    // Over the hand, where the gain or loss shows once the betting is over.
    Rectangle {
        objectName: "action"
        visible: false
        x: seat.moneyAt.x + 12; y: seat.moneyAt.y
        width: 176; height: 44
        radius: 22
        color: Theme.deepNight
        border { width: 2; color: Theme.gold }

        Label { objectName: "text"; anchors.fill: parent; size: 26; bold: true; centred: true }
    }
}
