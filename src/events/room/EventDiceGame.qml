// The event's dice game, over its lobby.
import QtQuick
import "qrc:/ui"
import "qrc:/minigames/taixiumini"

Item {
    objectName: "diceGame"
    readonly property bool ownsParts: true
    visible: false
    anchors.fill: parent

    LuckyBoard {
        title: "TÀI XỈU SỰ KIỆN"
        quiet: true
        currencyIcon: "Icon/coin"

        Balance { labelName: "points"; x: 1220; y: 800; width: 270; icon: "⭐" }
    }
}
