import QtQuick
import "qrc:/ui"
import "qrc:/shop/bank"

Popup {
    objectName: "ownProfile"
    title: "Hồ sơ cá nhân"
    dialogWidth: 1550
    dialogHeight: 850

    Well {
        width: 350; height: parent.height

        Picture { x: 15; y: -20; width: 320; height: 320; source: "Effect/rays"; opacity: 0.35 }
        Avatar { objectName: "avatar"; x: 65; y: 30; width: 220 }
        IconButton { objectName: "changeAvatar"; x: 244; y: 186; icon: "Icon/edit"; fill: Theme.raised; silent: true }
        Label { objectName: "playerName"; x: 12; y: 272; width: 326; height: 48; size: Theme.large; bold: true; centred: true; shrinks: true }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 330
            spacing: 12

            Item {
                width: 60; height: 60

                Picture { objectName: "vipBadge"; anchors.fill: parent }
                Picture { anchors.centerIn: parent; width: 34; height: 34; source: "Icon/vip" }
            }
            Label { objectName: "vipName"; height: 60; size: 32; bold: true; color: Theme.gold }
        }
        Balance { objectName: "topUp"; labelName: "ownChips"; x: 20; y: 410; width: 310; buyable: true }
        Balance { labelName: "ownGold"; x: 20; y: 490; width: 310; icon: "Icon/gold"; silent: true }
        Button { objectName: "openReferral"; x: 20; y: parent.height - 100; width: 310; text: "Mã giới thiệu"; icon: "Icon/invite"; size: 26; silent: true }
    }
    Row {
        x: 376
        spacing: 10

        Tab { objectName: "detailsTab"; width: 258; text: "Thông tin"; checked: true }
        Tab { objectName: "vipTab"; width: 258; text: "VIP" }
        Tab { objectName: "looksTab"; width: 258; text: "Ảnh đại diện" }
        Tab { objectName: "safeBoxTab"; width: 258; text: "Két sắt" }
    }
    Item {
        anchors { fill: parent; leftMargin: 376; topMargin: 100 }

        DetailsPage { anchors.fill: parent }
        VipPage { anchors.fill: parent; visible: false }
        LooksPage { anchors.fill: parent; visible: false }
        Item {
            objectName: "safeBoxPage"
            anchors.fill: parent
            visible: false

            Picture { visible: !box.visible; anchors.centerIn: parent; width: 320; height: 320; source: "Money/safe"; opacity: 0.4 }
            KetSat { id: box; anchors.fill: parent }
        }
    }
}
