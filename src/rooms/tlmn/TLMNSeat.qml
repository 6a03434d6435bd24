import QtQuick
import "qrc:/ui"
import "qrc:/rooms/common"

Seat {
    id: seat

    // Where an opponent's cards lie, face down during play and face up after it.
    property point pileAt
    property point revealAt

    Item {
        objectName: "pile"
        visible: false
        x: seat.pileAt.x; y: seat.pileAt.y
        width: 76; height: 103

        Card { width: 76 }
        Badge { labelName: "cardsLeft"; anchors.centerIn: parent; color: Theme.deepNight; border.color: Theme.gold; scale: 1.2 }
    }
    Item { objectName: "revealed"; x: seat.revealAt.x; y: seat.revealAt.y }
    RankMedal { x: 44; y: -6; z: 1 }
    Ribbon { objectName: "specialHand"; visible: false; x: -30; y: 30; width: 260 }
}
