// A card that takes taps, a tint, and a mark when it may be eaten.
import QtQuick
import "qrc:/ui"

Card {
    id: card

    property color mask: "transparent"

    // In a column only the top edge shows.
    Picture { visible: card.showsFace; x: card.width - 46; y: 12; width: 34; height: 34; source: "Card/suit" + card.suit }
    Rectangle { anchors.fill: parent; radius: 11; color: card.mask }
    Tap { objectName: "tap"; anchors.fill: parent; silent: true }
    Picture { objectName: "noticeMark"; visible: false; width: 100; height: 130; source: "Phom/notice" }
}
