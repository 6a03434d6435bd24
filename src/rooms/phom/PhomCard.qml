// A card that takes taps, a tint, and a mark when it may be eaten. Its extras are laid out for a card
// as wide as the deck, 120.
import QtQuick
import "qrc:/ui"

Card {
    id: card

    property color mask: "transparent"
    readonly property real step: width / 120

    // In a column only the top edge shows.
    Picture {
        visible: card.showsFace
        x: card.width - 46 * card.step; y: 12 * card.step
        width: 34 * card.step; height: 34 * card.step
        source: "Card/suit" + card.suit
    }
    Rectangle { anchors.fill: parent; radius: 11 * card.step; color: card.mask }
    Tap { objectName: "tap"; anchors.fill: parent; silent: true }
    Picture { objectName: "noticeMark"; visible: false; width: 100 * card.step; height: 130 * card.step; source: "Phom/notice" }
}
