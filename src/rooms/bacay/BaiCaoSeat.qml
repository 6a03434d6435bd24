import QtQuick
import "qrc:/ui"
import "qrc:/rooms/common"

Seat {
    id: seat

    // The middle of the three cards, and of the score.
    property point cardsAt
    property point pointAt: Qt.point(cardsAt.x, cardsAt.y + 84)

    resultAt: Qt.point(100, 196)

    Repeater {
        model: 3

        CardPlace { objectName: "back" + index; visible: false; x: seat.cardsAt.x - 41 + (index - 1) * 36; y: seat.cardsAt.y - 56; width: 83 }
    }
    Item { objectName: "cards"; x: seat.cardsAt.x; y: seat.cardsAt.y }
    Well {
        visible: score.text !== ""
        x: seat.pointAt.x - width / 2; y: seat.pointAt.y - height / 2
        width: seat.own ? 220 : 160; height: seat.own ? 60 : 46
        radius: height / 2
        color: Theme.deepRed
        border { width: 2; color: Theme.gold }

        Label { id: score; objectName: "point"; anchors.centerIn: parent; size: seat.own ? Theme.title : Theme.normal; bold: true; color: Theme.gold }
    }
}
