// One playing card. Its parts are laid out on a grid of 136 × 184 steps at the card's own size.
import QtQuick

Item {
    id: card

    // Suit × 13 + face − 1; a card without one shows its back.
    property int cardId: -1
    property bool faceUp: true
    property bool dimmed: false
    // While it flies, the card and its shadow are drawn once into pictures that each drawing copies:
    // each tall part drawn on its own costs the renderer far more than its pixels.
    property bool flying: false
    readonly property bool showsFace: faceUp && cardId >= 0
    readonly property int face: Math.max(cardId, 0) % 13
    readonly property int suit: Math.floor(Math.max(cardId, 0) / 13)
    // One step of the grid.
    readonly property real unit: width / 136

    width: 136
    height: width * 184 / 136

    Strips { source: shadowed; active: card.flying }
    Item {
        id: shadowed
        // The shadow reaches 3 steps left of the card and 3 below it. Whole pixels, so that the
        // flying picture is copied, not resampled.
        x: -3 * card.unit
        width: Math.ceil(139 * card.unit * viewport.pixelsPerUnit) / viewport.pixelsPerUnit
        height: Math.ceil(187 * card.unit * viewport.pixelsPerUnit) / viewport.pixelsPerUnit

        Rectangle {
            y: 2 * card.unit
            width: 139 * card.unit; height: 185 * card.unit
            radius: 13 * card.unit
            color: "#4d000000"
        }
        Item {
            x: 3 * card.unit
            width: card.width; height: card.height

            Picture { visible: !card.showsFace; anchors.fill: parent; source: "Card/back" }
            Rectangle {
                visible: card.showsFace
                anchors.fill: parent
                radius: 12 * card.unit
                color: "#fffdf6"
                border { width: card.unit; color: "#b9b0a0" }

                Label {
                    x: 2 * card.unit
                    width: 60 * card.unit
                    text: ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"][card.face]
                    size: Math.round(50 * card.unit)
                    font.letterSpacing: card.face === 9 ? -5 * card.unit : 0
                    bold: true
                    centred: true
                    elide: Text.ElideNone
                    color: card.suit < 2 ? "#1b1a26" : Theme.red
                }
                Picture {
                    x: 12 * card.unit; y: 60 * card.unit
                    width: 40 * card.unit; height: 40 * card.unit
                    source: "Card/suit" + card.suit
                }
                Picture {
                    x: 52 * card.unit; y: 98 * card.unit
                    width: 78 * card.unit; height: 78 * card.unit
                    source: card.face < 10 ? "Card/suit" + card.suit : ["Card/jack", "Card/queen", "Card/king"][card.face - 10]
                }
            }
            Rectangle { visible: card.dimmed; anchors.fill: parent; radius: 12 * card.unit; color: "#80000000" }
        }
    }
}
