import QtQuick
import "qrc:/ui"

Item {
    readonly property bool ownsParts: true

    objectName: "piggyEvent"
    anchors.fill: parent

    component GiftLine: Item {
        property alias icon: picture.source
        property alias pictureName: picture.objectName
        property alias text: words.text

        width: 480; height: 72

        Picture { id: picture; y: 4; width: 64; height: 64 }
        Label { id: words; objectName: "text"; x: 84; width: 396; height: 72; size: 36; bold: true; shrinks: true }
    }
    component Prizes: Popup {
        id: prizes

        property string metal

        objectName: metal + "Prizes"
        dialogWidth: 940
        dialogHeight: 440

        MetalPicture { width: 290; source: "Piggy/pig"; metal: prizes.metal }
        Column {
            x: 330; y: 40
            width: 530
            spacing: 24

            Fact { text: "Chip tối đa"; labelName: "maxChips" }
            Fact { text: "Lượt vòng quay tối đa"; labelName: "maxWheel" }
            Fact { text: "Thẻ cào tối đa"; labelName: "maxCard" }
        }
    }

    Popup {
        objectName: "panel"
        visible: true
        title: "Đập heo nhận quà"
        dialogWidth: 1400
        dialogHeight: 800

        Row {
            objectName: "pigs"
            enabled: false
            spacing: 26

            PigStall { metal: "iron"; title: "Heo Sắt"; colour: "#1f7a5c" }
            PigStall { metal: "silver"; title: "Heo Bạc"; colour: "#2c5cb0" }
            PigStall { metal: "gold"; title: "Heo Vàng"; colour: "#b8243a" }
        }
        SmashPanel {}
        Panel {
            readonly property bool ownsParts: true

            objectName: "gift"
            visible: false
            x: 388; y: 10
            width: 560; height: 520

            MouseArea { anchors.fill: parent }
            Ribbon { x: 70; y: 8; text: "CHÚC MỪNG" }
            Column {
                x: 50
                anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 4 }

                GiftLine { objectName: "chips"; pictureName: "coin"; icon: "Icon/coin" }
                GiftLine { objectName: "turns"; icon: "Game/wheel" }
                GiftLine { objectName: "card"; icon: "💳" }
                GiftLine { objectName: "border"; pictureName: "borderPicture"; text: "Khung đại diện" }
            }
            Button { objectName: "collect"; x: 140; y: 418; width: 280; text: "Nhận quà"; kind: "green" }
        }
    }
    Prizes { metal: "silver"; title: "Quà trong Heo Bạc" }
    Prizes { metal: "gold"; title: "Quà trong Heo Vàng" }
    Popup {
        id: shop

        property string metal

        objectName: "hammerShop"
        title: metal === "gold" ? "Mua búa vàng" : "Mua búa bạc"
        dialogWidth: 1060
        dialogHeight: 720

        Fact { x: 300; width: 330; text: "Búa của bạn"; labelName: "hammers" }
        MetalPicture { x: 640; width: 52; metal: shop.metal }
        List {
            id: packs
            objectName: "packs"
            anchors { fill: parent; topMargin: 68 }
            emptyText: "Chưa có gói búa nào"

            row: Well {
                width: packs.rowWidth; height: 118

                MetalPicture { x: 20; y: 12; width: 94; metal: shop.metal }
                Label { objectName: "count"; x: 134; width: 270; height: parent.height; size: Theme.title; bold: true; color: Theme.gold }
                Row {
                    anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                    spacing: 16

                    Button { objectName: "byStore"; width: 240; icon: "Icon/shop" }
                    Button { objectName: "byCard"; width: 280; icon: "Icon/phone"; kind: "green" }
                }
            }
        }
    }
}
