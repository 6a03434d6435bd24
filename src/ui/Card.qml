// One playing card. It is drawn at 136 × 184 and scaled to the item's width.
import QtQuick

Item {
    id: card

    // Suit × 13 + face − 1; a card without one shows its back.
    property int cardId: -1
    property bool faceUp: true
    property bool dimmed: false
    readonly property bool showsFace: faceUp && cardId >= 0
    readonly property int face: Math.max(cardId, 0) % 13
    readonly property int suit: Math.floor(Math.max(cardId, 0) / 13)

    width: 136
    height: width * 184 / 136

    Item {
        anchors.centerIn: parent
        width: 136; height: 184
        scale: card.width / 136

        Rectangle { x: -3; y: 2; width: 139; height: 185; radius: 13; color: "#4d000000" }
        Picture { visible: !card.showsFace; anchors.fill: parent; source: "Card/back" }
        Rectangle {
            visible: card.showsFace
            anchors.fill: parent
            radius: 12
            color: "#fffdf6"
            border { width: 1; color: "#b9b0a0" }

            Label {
                x: 2; y: 0
                width: 60
                text: ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"][card.face]
                size: 50
                font.letterSpacing: card.face === 9 ? -5 : 0
                bold: true
                centred: true
                elide: Text.ElideNone
                color: card.suit < 2 ? "#1b1a26" : Theme.red
            }
            Picture { x: 12; y: 60; width: 40; height: 40; source: "Card/suit" + card.suit }
            Picture {
                x: 52; y: 98
                width: 78; height: 78
                source: card.face < 10 ? "Card/suit" + card.suit : ["Card/jack", "Card/queen", "Card/king"][card.face - 10]
            }
        }
        Rectangle { visible: card.dimmed; anchors.fill: parent; radius: 12; color: "#80000000" }
    }
}
