// The scene of a card room. A game puts its seats ("seat0" is the own one), cards and buttons in it.
import QtQuick
import "qrc:/ui"
import "qrc:/core/ui"

Scene {
    id: room

    default property alias content: table.data
    property string title
    property alias feltTint: felt.tint
    // Where the title lies on the felt.
    property real titleY: 528
    // The pages of the rules panel; each is a list of [heading, text].
    property var rules: []

    // A seat sits in the middle of the top edge at most tables: the banner hangs beside it, short of the
    // buttons on the right.
    bannerLeft: 906
    bannerWidth: 254

    Picture { id: felt; objectName: "felt"; x: 80; y: 110; width: 1440; height: 660; source: "Table/felt" }
    Label { objectName: "title"; y: room.titleY; width: 1600; text: room.title; size: 36; bold: true; centred: true; opacity: 0.16 }

    IconButton { objectName: "exit"; x: 16; y: 16; icon: "Icon/exit" }
    Column {
        x: 110; y: 10

        Label { objectName: "tableNumber"; size: Theme.small }
        Label { objectName: "tableBet"; size: Theme.small; color: Theme.gold }
        Label { objectName: "hostName"; width: 330; size: Theme.small; color: Theme.muted }
    }
    IconButton { objectName: "openInvite"; x: 1168; y: 16; icon: "Icon/invite" }
    IconButton { objectName: "openRules"; x: 1260; y: 16; icon: "Icon/rules" }
    IconButton { objectName: "openChat"; x: 1352; y: 16; icon: "Icon/chat" }

    Item { id: table; anchors.fill: parent }
    Item { objectName: "thrownItems"; anchors.fill: parent }
    PopupModuleInGameManager {}
    Item { objectName: "popups"; anchors.fill: parent }
    // Made when first asked.
    Later { objectName: "confirms"; visible: made; anchors.fill: parent; z: 90; sourceComponent: PopupFullManager { title: "Thoát" } }
    PopupAlertManager {}
}
