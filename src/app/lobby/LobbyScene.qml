import QtQuick
import "qrc:/ui"
import "qrc:/app/menu"

Scene {
    component ColumnHead: Toggle {
        id: head

        property string text

        exclusive: true
        y: 4

        Label { anchors.fill: parent; text: head.text + (head.checked ? " ▲" : ""); size: 26; centred: true; color: head.checked ? Theme.gold : Theme.muted }
    }

    // Between the balances and the buttons on the right.
    bannerLeft: 996; bannerWidth: 310

    IconButton { objectName: "exit"; x: 16; y: 20; icon: "Icon/back" }
    PlayerHeader {
        x: 116; y: 4
        profileSilent: true

        Label { height: 36; text: "Cấp"; size: Theme.small; color: Theme.muted }
        Label { objectName: "level"; height: 36; size: Theme.small; bold: true; color: Theme.gold }
    }
    Badge { objectName: "unread"; labelName: "unreadCount"; x: 186; y: 6 }
    IconButton { objectName: "itemShop"; x: 1316; y: 20; icon: "Icon/shop"; silent: true }
    IconButton { objectName: "rankings"; x: 1410; y: 20; icon: "Icon/trophy"; silent: true }
    IconButton { objectName: "openSettings"; x: 1504; y: 20; icon: "Icon/settings" }

    Item {
        objectName: "content"
        anchors.fill: parent

        Label { objectName: "title"; x: 780; y: 116; width: 690; height: 80; size: 48; bold: true; color: Theme.gold; horizontalAlignment: Text.AlignRight }
        Row {
            x: 29; y: 118
            spacing: 12

            Tab { objectName: "fresher"; text: "Nông dân"; checked: true }
            Tab { objectName: "junior"; text: "Địa chủ" }
            Tab { objectName: "senior"; text: "VIP" }
        }
        Panel {
            id: board

            property color accent

            objectName: "board"
            x: 29; y: 204
            width: 1542; height: 576

            Rectangle { anchors { fill: parent; margins: 3 } radius: 25; color: board.accent; opacity: 0.14 }
            Item {
                x: 20

                ColumnHead { objectName: "byNumber"; x: 30; width: 170; text: "Số bàn" }
                ColumnHead { objectName: "byHost"; x: 200; width: 170; text: "Chủ bàn" }
                ColumnHead { objectName: "byBet"; x: 560; width: 220; text: "Mức cược" }
                Label { x: 850; y: 4; width: 230; height: 80; text: "Tối thiểu"; size: 26; centred: true; color: Theme.muted }
                ColumnHead { objectName: "byPlayers"; x: 1120; width: 340; text: "Số người" }
            }
            RoomList { objectName: "fresherRooms"; anchors { fill: parent; margins: 20; topMargin: 80; rightMargin: 10 } }
            RoomList { objectName: "juniorRooms"; anchors { fill: parent; margins: 20; topMargin: 80; rightMargin: 10 } }
            Label { objectName: "noList"; anchors.centerIn: parent; text: "Hãy chọn Chơi ngay hoặc tạo một bàn VIP."; color: Theme.muted }
            Spinner { objectName: "listWaiting"; anchors.centerIn: parent }
        }
        Input { objectName: "roomNumber"; x: 29; y: 800; width: 320; icon: "Icon/search"; placeholder: "Vào bàn số..."; limit: 12 }
        Button { objectName: "enter"; x: 361; y: 800; width: 190; text: "Vào bàn"; silent: true }
        Button { objectName: "refresh"; x: 747; y: 800; text: "Làm mới"; icon: "Icon/refresh" }
        Button { objectName: "create"; x: 1003; y: 800; width: 252; text: "TẠO BÀN"; icon: "Icon/plus"; kind: "green" }
        Button { objectName: "quickJoin"; x: 1271; y: 800; width: 300; text: "Chơi ngay"; icon: "Icon/play"; kind: "gold" }
    }

    // The new table's popup and the locked table's, made when first opened.
    Item { objectName: "tablePopups"; anchors.fill: parent }
    MenuOverlays {}
}
