// The frame of a dice room. A game puts its bet places in it, within x 124–1476 and y 128–752, and its dice in `dice`.
import QtQuick
import "qrc:/ui"
import "qrc:/core/ui"

Scene {
    id: room
    default property alias places: board.data
    property alias dice: diceLayer.data
    property alias title: heading.text
    property alias cloth: table.source
    property point clockCentre
    property real clockSize: 96
    // The room's message stands centred at the top of this area, clear of the clock and of the places; a long one
    // wraps, and shrinks where the area is low.
    property rect noticeArea: Qt.rect(500, 395, 600, 110)

    component Total: Well {
        property alias text: caption.text
        property alias labelName: amount.objectName
        property alias colour: amount.color

        x: 1216
        width: 364; height: 50
        Label { id: caption; x: 20; height: parent.height; size: Theme.small; color: Theme.muted }
        Label {
            id: amount
            anchors { fill: parent; leftMargin: 170; rightMargin: 20 }
            horizontalAlignment: Text.AlignRight
            text: "0"
            bold: true
            shrinks: true
        }
    }

    Picture { id: table; x: 96; y: 100; width: 1408; height: 684 }
    Item { id: board }
    Label { id: heading; objectName: "title"; x: 124; y: 12; height: 80; size: 46; bold: true; outlined: true; color: Theme.gold }
    Rectangle {
        id: clock
        property real share: 1

        objectName: "clock"
        visible: false
        x: room.clockCentre.x - width / 2; y: room.clockCentre.y - height / 2
        width: room.clockSize; height: width
        radius: width / 2
        color: Theme.deepNight
        border { width: 3; color: Theme.trim }
        Ring { anchors { fill: parent; margins: 6 } thickness: clock.width / 13; fill: clock.share }
        Label { objectName: "timer"; anchors.centerIn: parent; size: clock.width * 0.42; bold: true }
    }

    Avatar { objectName: "avatar"; x: 20; y: 788; width: 104 }
    Label { objectName: "playerName"; x: 138; y: 782; width: 250; height: 36; bold: true }
    Balance { labelName: "playerChips"; x: 132; y: 818; width: 256 }
    StakeSelector { objectName: "stakes"; x: 434; y: 797 }
    Total { y: 788; text: "Tiền đặt"; labelName: "betted" }
    Total { y: 843; text: "Tiền thắng"; labelName: "winMoney"; colour: Theme.gold }
    // The won chips gather beside the table, just above what they add to.
    Item { objectName: "winSpot"; x: 1542; y: 738 }

    Item {
        objectName: "otherPlayers"
        Item { x: 40; y: 250 }
        Item { x: 40; y: 400 }
        Item { x: 40; y: 550 }
        Item { x: 40; y: 700 }
        Item { x: 1560; y: 250 }
        Item { x: 1560; y: 400 }
        Item { x: 1560; y: 550 }
        Item { x: 1560; y: 700 }
    }
    Item { objectName: "piles" }
    Item { objectName: "wonChips" }
    Rectangle { objectName: "shade"; visible: false; x: 100; y: 102; width: 1400; height: 676; radius: 44; color: "#a00a0410" }
    Item { id: diceLayer; anchors.fill: parent }
    Panel {
        objectName: "notice"
        visible: false
        x: room.noticeArea.x + (room.noticeArea.width - width) / 2; y: room.noticeArea.y
        width: Math.min(words.implicitWidth + 60, room.noticeArea.width); height: room.noticeArea.height
        Label {
            id: words
            objectName: "text"
            anchors { fill: parent; margins: 12; leftMargin: 30; rightMargin: 30 }
            size: Theme.title
            bold: true
            centred: true
            wraps: true
            shrinks: true
        }
    }

    // The history is made when first opened.
    Item { objectName: "histories"; anchors.fill: parent }
    // In front of the history, which both of them close.
    IconButton { objectName: "exit"; x: 20; y: 12; icon: "Icon/back" }
    Button { objectName: "openHistory"; x: 1350; y: 10; width: 230; icon: "Icon/history"; text: "Lịch sử" }
    PopupAlertManager { objectName: "alert" }
}
