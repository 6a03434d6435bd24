import QtQuick
import "qrc:/ui"

Scene {
    // Between the back button and the title's ribbon.
    bannerLeft: 130; bannerWidth: 400

    component Scroll: Rectangle {
        property alias text: words.text

        y: 230
        width: 170; height: 500
        color: Theme.red
        border { width: 4; color: Theme.trim }

        Label { id: words; anchors.fill: parent; size: 48; lineHeight: 1.6; bold: true; centred: true; color: Theme.gold }
        Rectangle { x: -16; y: -12; width: 202; height: 22; radius: 11; color: Theme.deepGold }
        Rectangle { x: -16; y: 490; width: 202; height: 22; radius: 11; color: Theme.deepGold }
        Picture { x: 25; y: -140; width: 120; height: 120; source: "🏮" }
    }
    component Offer: Well {
        id: offer

        property string icon
        property string text
        property string kind

        width: 380; height: 380

        Picture { x: 110; y: 24; width: 160; height: 160; source: offer.icon }
        Label { y: 204; width: parent.width; text: offer.text; centred: true }
        Button { objectName: "buy"; x: 70; y: 272; text: "Mua xăm"; kind: offer.kind }
    }

    backdropTint: "#ff9a80"

    Picture { x: 420; y: 60; width: 760; height: 760; source: "Effect/rays" }
    Scroll { x: 220; text: "Vạn\nSự\nNhư\nÝ" }
    Scroll { x: 1210; text: "Tấn\nTài\nTấn\nLộc" }
    Ribbon { objectName: "title"; x: 560; y: 14; width: 480; text: "XIN XĂM" }
    Picture { x: 480; y: 640; source: "Fortune/altar" }
    Picture { objectName: "cylinder"; x: 650; y: 160; source: "Fortune/cylinder" }
    IconButton { objectName: "leave"; x: 20; y: 20; icon: "Icon/back" }
    Balance { labelName: "sticks"; x: 1380; y: 20; width: 200; icon: "🎋"; silent: true }
    Button { objectName: "shake"; x: 620; y: 772; width: 360; height: 104; size: Theme.title; text: "Gieo quẻ"; kind: "gold" }

    Popup {
        objectName: "result"
        title: "Quẻ của bạn"
        dialogWidth: 1160; dialogHeight: 720

        Rectangle {
            width: 250; height: parent.height
            radius: 24
            color: Theme.deepRed
            border { width: 3; color: Theme.trim }

            Label { y: 40; width: parent.width; text: "Xăm số"; centred: true }
            Label { objectName: "number"; y: 80; width: parent.width; size: 110; bold: true; centred: true; color: Theme.gold }
            Label { objectName: "name"; x: 12; y: 230; width: 226; height: 130; size: Theme.title; bold: true; centred: true; wraps: true }
            Picture { x: 55; y: 390; width: 140; height: 140; source: "🧧" }
        }
        Rectangle {
            x: 274
            width: 822; height: 270
            radius: 24
            color: Theme.text

            Label { objectName: "poem"; anchors { fill: parent; margins: 16 } size: Theme.large; lineHeight: 1.25; font.italic: true; centred: true; wraps: true; shrinks: true; color: Theme.deepRed }
        }
        Label { objectName: "meaning"; x: 284; y: 284; width: 802; height: 190; centred: true; wraps: true; shrinks: true }
        Row {
            x: 685 - width / 2; y: 490
            spacing: 24

            Balance { labelName: "chips"; width: 320; silent: true }
            Balance { objectName: "card"; labelName: "cardValue"; width: 400; icon: "💳"; silent: true }
        }
    }
    Popup {
        objectName: "stickShop"
        title: "Mua xăm"
        dialogWidth: 860; dialogHeight: 530

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 28

            Offer { objectName: "byCard"; icon: "💳"; text: "Thẻ cào 20.000đ"; kind: "green" }
            Offer { objectName: "inStore"; icon: "🛒"; text: "Cửa hàng ứng dụng"; kind: "gold" }
        }
    }
    Rectangle { objectName: "flash"; anchors.centerIn: parent; width: viewport.width; height: viewport.height; color: Theme.text; opacity: 0 }
}
