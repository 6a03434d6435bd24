import QtQuick
import "qrc:/ui"
import "qrc:/estate/showcase"

Popup {
    id: popup

    property bool atTable: true

    objectName: "playerInfo"
    title: "Thông tin người chơi"
    // Narrow enough to keep the world chat's button clear.
    dialogWidth: 1460
    dialogHeight: 880

    PlayerShowcase { anchors.fill: parent; footer: popup.atTable ? 124 : 0 }
    Well {
        width: 520; height: 406

        Avatar { objectName: "avatar"; x: 20; y: 20; width: 150 }
        Label { objectName: "name"; x: 190; y: 28; width: 316; size: Theme.large; bold: true }
        Label { objectName: "vip"; x: 190; y: 78; bold: true; color: Theme.gold }
        Label { objectName: "level"; visible: popup.atTable; x: 320; y: 78; color: Theme.muted }
        Label { objectName: "friendStatus"; x: 190; y: 122; size: Theme.small; color: Theme.good }
        Column {
            visible: popup.atTable
            x: 28; y: 190; width: 464

            Fact { labelName: "chips"; text: "Chip" }
            Fact { labelName: "gems"; text: "Gem" }
        }
        Grid {
            x: 20; y: popup.atTable ? 306 : 250
            columns: 2
            spacing: 12

            // Asking for a friend and a kick make no click; the throws and the closing do.
            Button { objectName: "addFriend"; width: 234; text: "Kết bạn"; icon: "Icon/invite"; kind: "gold"; silent: true }
            Button { objectName: "giveChips"; visible: !popup.atTable; width: 234; text: "Tặng chip"; icon: "🎁"; kind: "green" }
            Button { objectName: "kick"; visible: popup.atTable; width: 234; text: "Mời ra"; icon: "Icon/exit"; kind: "red"; silent: true }
        }
    }
    Row {
        visible: popup.atTable
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: 12

        Label { width: 130; height: 112; text: "Ném vật phẩm"; size: Theme.small; wraps: true; centred: true; color: Theme.muted }
        Repeater {
            model: 6

            Tap {
                objectName: "throw" + index
                width: 108; height: 112

                Well { anchors.fill: parent }
                Picture { objectName: "icon"; anchors.centerIn: parent; width: 80; height: 80 }
                Label { objectName: "needs"; y: 78; width: parent.width; size: Theme.small; bold: true; centred: true; outlined: true; color: Theme.gold }
            }
        }
    }
}
