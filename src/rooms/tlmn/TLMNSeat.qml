import QtQuick
import "qrc:/ui"
import "qrc:/rooms/common"

Seat {
    id: seat

    // Where an opponent's cards lie, face down during play and face up after it.
    property point pileAt
    property point revealAt

    // The player speaks above the own hand, even with cards lifted, between the quick choice and the buttons, clear of
    // the one that takes lifted cards back.
    bubbleAt: own ? Qt.point(440, -166) : Qt.point(speaksLeft ? 30 : 200, 0)
    speechWidth: own ? 300 : 380

    Item {
        objectName: "pile"
        visible: false
        x: seat.pileAt.x; y: seat.pileAt.y
        width: 76; height: 103

        CardPlace { width: 76 }
        Badge { labelName: "cardsLeft"; anchors.centerIn: parent; color: Theme.deepNight; border.color: Theme.gold; scale: 1.2 }
    }
    Item { objectName: "revealed"; x: seat.revealAt.x; y: seat.revealAt.y }
    // The place, the result and the name of a special hand stand in a column beside the avatar, which stays seen.
    property point marksAt: Qt.point(-20, -170)

    resultAt: Qt.point(marksAt.x + 115, marksAt.y + 120)

    Ribbon { objectName: "specialHand"; visible: false; x: seat.marksAt.x; y: seat.marksAt.y; width: 230 }
    RankMedal { x: seat.marksAt.x + 59; y: seat.marksAt.y + 66; z: 1 }
}
