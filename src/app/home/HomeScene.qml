import QtQuick
import "qrc:/ui"
import "qrc:/app/menu"

Scene {
    id: home

    // The edition's game, named as its picture is.
    property string style: "tldl"

    backdropTint: ({ tlmn: "#c8ffe6", maubinh: "#ffd8c0", xito: "#c0d8ff", phom: "#ffc8e0" })[style] ?? "white"
    // Over the balances, short of the god of gamblers.
    bannerLeft: 500; bannerWidth: 400

    PlayerHeader {
        x: 20; y: 4

        Label { objectName: "vip"; height: 36; size: Theme.small; bold: true; color: Theme.gold; rightPadding: 10 }
        Picture { y: 3; width: 30; height: 30; source: "⭐" }
        Label { objectName: "skinPoints"; width: 100; height: 36; size: Theme.small; color: Theme.muted }
    }
    Label { objectName: "title"; x: 900; y: 16; width: 390; height: 88; size: 56; bold: true; centred: true; color: Theme.gold }
    Item {
        objectName: "master"
        visible: false
        x: 910; y: 12

        Picture { objectName: "picture"; width: 96; height: 96; round: true; source: "Icon/vip" }
        Label { x: 106; y: 12; text: "THẦN BÀI"; size: Theme.small; bold: true; color: Theme.gold }
        Label { objectName: "name"; x: 106; y: 46; width: blessing.visible ? 190 : 280 }
        IconButton { id: blessing; objectName: "blessing"; x: 300; y: 8; icon: "🙏"; fill: Theme.deepRed; silent: true }
    }
    Row {
        anchors { right: parent.right; rightMargin: 16 }
        y: 20
        spacing: 14

        IconButton {
            objectName: "inbox"
            icon: "Icon/mail"

            Badge { objectName: "unread"; labelName: "unreadCount"; x: 50; y: -8 }
        }
        IconButton { objectName: "expand"; icon: "Icon/menu"; silent: true }
        IconButton { objectName: "openSettings"; icon: "Icon/settings" }
    }

    Item {
        objectName: "content"
        anchors.fill: parent

        Row {
            objectName: "shortcuts"
            x: 28; y: 118
            spacing: 12

            Offer { objectName: "freeChips"; text: "Chip miễn phí"; icon: "Icon/coin" }
            Offer { objectName: "specialWheel"; text: "Vòng quay VIP"; icon: "Game/wheel" }
            Offer { objectName: "cardWheel"; text: "Quay thẻ"; icon: "🎡" }
            Offer { objectName: "piggyBank"; text: "Đập heo"; icon: "🐷"; silent: true }
            Offer { objectName: "topUpRewards"; text: "Nạp tích lũy"; icon: "🧧"; silent: true }
            Offer {
                objectName: "eventRoom"; text: "Đua top"; icon: "🎯"; silent: true

                // Until the event starts.
                Badge { objectName: "eventClock"; labelName: "time"; visible: false; x: parent.width - width + 6; y: -10 }
            }
        }
        Grid {
            objectName: "games"
            x: 29; y: 212
            columns: 7
            columnSpacing: 12
            rowSpacing: 18

            GameTile { objectName: "tlmn"; gameID: 5; text: "Tiến lên\nmiền Nam" }
            GameTile { objectName: "tldl"; gameID: 6; text: "Tiến lên\nđếm lá"; colour: "#1a8f8a" }
            GameTile { objectName: "phom"; gameID: 4; text: "Phỏm"; colour: "#2672c4" }
            GameTile { objectName: "maubinh"; gameID: 2; text: "Mậu binh"; colour: "#6a4fd0" }
            GameTile { objectName: "xito"; gameID: 1; text: "Xì tố"; colour: "#a83fb0" }
            GameTile { objectName: "lieng"; gameID: 16; text: "Liêng"; colour: "#c4356e" }
            GameTile { objectName: "bacay"; gameID: 10; text: "Ba cây"; colour: "#cf4a2e" }
            GameTile { objectName: "taixiu"; gameID: 3; text: "Tài xỉu"; colour: "#c42a3a" }
            GameTile { objectName: "baucua"; gameID: 11; text: "Bầu cua"; colour: "#d47a1c" }
            GameTile { objectName: "taixiumini"; text: "Tài xỉu mini"; colour: "#b0328a"; silent: true }
            GameTile { objectName: "horse"; gameID: 9; text: "Đua ngựa"; colour: "#4f9a2c" }
            GameTile {
                objectName: "lottery"; text: "Lô đề"; colour: "#1f86b0"

                Marker { objectName: "lotteryResults"; visible: false; anchors.right: parent.right }
            }
            GameTile { objectName: "xeng"; text: "Xèng"; colour: "#7a46c8"; silent: true }
            GameTile { objectName: "slot"; text: "Mini poker"; colour: "#3f55c8"; silent: true }
        }
        Panel {
            objectName: "dock"
            x: 29; y: 746
            width: 1542; height: 140

            Row {
                x: 20; y: 14
                spacing: 18

                IconButton { objectName: "shop"; width: 150; text: "Cửa hàng"; icon: "🛒" }
                IconButton { objectName: "missions"; width: 150; text: "Nhiệm vụ"; icon: "📜"; silent: true }
                IconButton { objectName: "events"; width: 150; text: "Sự kiện"; icon: "🎉" }
                IconButton { objectName: "rankings"; width: 150; text: "Xếp hạng"; icon: "🏆"; silent: true }
                IconButton { objectName: "clan"; width: 150; text: "Bang hội"; icon: "🛡️"; silent: true }
                IconButton { objectName: "estate"; width: 150; text: "Tài sản"; icon: "🏡"; silent: true }
                IconButton { objectName: "giveChips"; width: 150; text: "Tặng chip"; icon: "🎁"; silent: true }
            }
            Button { objectName: "quickGame"; x: 1218; y: 20; width: 300; height: 96; size: Theme.large; text: "Chơi ngay"; icon: "Icon/play"; kind: "gold"; silent: true }
        }
        Item {
            objectName: "edition"
            anchors.fill: parent

            Picture { x: 480; y: 90; width: 640; height: 640; source: "Effect/rays" }
            Picture { x: 514; y: 180; width: 572; height: 442; source: "Game/" + home.style }
            Button { objectName: "joinLobby"; x: 420; y: 700; width: 360; height: 104; size: Theme.large; text: "Chọn bàn" }
            Button { objectName: "editionQuickGame"; x: 820; y: 700; width: 360; height: 104; size: Theme.large; text: "Chơi ngay"; kind: "gold"; silent: true }
        }
    }

    // Made when first opened.
    Later { objectName: "menuSpot"; visible: made; anchors.fill: parent; sourceComponent: HomeMenu {} }
    MenuOverlays {}
    Cover {
        objectName: "estateWait"
        visible: false

        Spinner { anchors.centerIn: parent }
    }
}
