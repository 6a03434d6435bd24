// The place of a card that a room does not show at its opening. It holds what the card shows, and
// makes the card as a Later does: the first time it is shown, or once `made` is set. Until then it
// draws nothing and costs next to nothing to build.
import QtQuick

Item {
    id: place

    property int cardId: -1
    property bool faceUp: true
    property bool dimmed: false
    // Stays set: a card once made is kept.
    property alias made: later.made
    // What is made, from the place's properties; a plain card unless another is given.
    property Component card: Card {
        width: place.width
        cardId: place.cardId
        faceUp: place.faceUp
        dimmed: place.dimmed
    }

    width: 136
    height: width * 184 / 136

    Later {
        id: later
        sourceComponent: place.card
    }
}
