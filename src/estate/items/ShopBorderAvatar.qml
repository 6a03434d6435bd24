import QtQuick
import "qrc:/ui"
import "qrc:/core/ui"
import "qrc:/estate"
import "qrc:/estate/cells"

Item {
    readonly property bool ownsParts: true

    component ShelfTab: Tab {
        id: tab

        property alias icon: symbol.source
        property alias caption: words.text

        width: 290; height: 102

        Picture { id: symbol; x: 14; anchors.verticalCenter: parent.verticalCenter; width: 52; height: 52 }
        Label { id: words; x: 80; width: 200; height: parent.height; bold: true; color: tab.checked ? Theme.gold : Theme.muted }
    }
    component Shelf: List {
        anchors { fill: parent; margins: 22; rightMargin: 12 }
        columns: 4
        spacing: 12
        emptyText: "Chưa có vật phẩm nào"
    }

    objectName: "ShopBorderAvatar"
    visible: false
    anchors.centerIn: parent
    width: 1600
    height: 900

    Cover { color: Theme.night }
    IconButton { objectName: "back"; x: 24; y: 24; icon: "Icon/back" }
    Label { x: 124; y: 24; height: 80; text: "Cửa hàng vật phẩm"; size: Theme.title; bold: true; color: Theme.gold }
    Avatar { objectName: "avatar"; x: 620; y: 14; width: 100 }
    Label { objectName: "playerName"; x: 732; y: 24; width: 260; height: 80; size: 30; bold: true }
    Balance { labelName: "ownChips"; x: 1004; y: 24; width: 330; silent: true }
    Balance { labelName: "ownGems"; x: 1346; y: 24; width: 230; icon: "Icon/gem"; silent: true }

    Column {
        x: 20; y: 128
        spacing: 6

        ShelfTab { id: borderTab; objectName: "borderTab"; caption: "Khung"; icon: "Icon/borderAvatar"; checked: true }
        ShelfTab { objectName: "houseTab"; caption: "Nhà"; icon: "🏡" }
        ShelfTab { objectName: "shopTab"; caption: "Cửa hàng"; icon: "🏪" }
        ShelfTab { objectName: "carTab"; caption: "Xe"; icon: "🚗" }
        ShelfTab { id: protectionTab; objectName: "protectionTab"; caption: "Hộ thân"; icon: "🛡️" }
        ShelfTab { id: colourTab; objectName: "colourTab"; caption: "Màu tên"; icon: "🎨" }
        ShelfTab { objectName: "skinTab"; caption: "Trang phục"; icon: "👘" }
    }
    Panel {
        x: 324; y: 130; width: 1170; height: 746  // ends left of the floating chat button

        Shelf {
            id: borders
            objectName: "borders"
            visible: borderTab.checked
            emptyText: "Bạn đã có mọi khung đang bán"
            row: ShelfCell {
                objectName: "border"
                width: borders.rowWidth

                Picture { anchors.centerIn: parent; width: 144; height: 144; round: true; source: "Avatar/avt"; opacity: 0.5 }
                Picture { objectName: "picture"; anchors.fill: parent }
            }
        }
        Shelf {
            id: offers
            objectName: "offers"
            visible: !borderTab.checked && !protectionTab.checked && !colourTab.checked
            row: ShopCell { width: offers.rowWidth }
        }
        Shelf {
            id: protection
            objectName: "protection"
            visible: protectionTab.checked
            columns: 3
            row: ShelfCell {
                objectName: "charm"
                width: protection.rowWidth; height: 700
                pictureSize: 370
                note: "Chặn vật phẩm bị ném"

                Picture { anchors.fill: parent; source: "Effect/rays" }
                Picture { objectName: "picture"; anchors { fill: parent; margins: 36 } }
            }
        }
        Shelf {
            id: colours
            objectName: "colours"
            visible: colourTab.checked
            row: ShelfCell {
                objectName: "colour"
                width: colours.rowWidth

                Rectangle {
                    objectName: "swatch"
                    anchors { fill: parent; margins: 10 }
                    radius: width / 2
                    border { width: 4; color: Theme.text }

                    Label { anchors.centerIn: parent; text: "Aa"; size: 56; bold: true; color: Theme.deepNight }
                }
            }
        }
    }

    Popup {
        objectName: "borderBox"
        title: "Mua khung Avatar"
        dialogWidth: 800
        dialogHeight: 480

        Well {
            width: 330; height: 330

            Picture { anchors.fill: parent; source: "Effect/rays" }
            Picture { objectName: "picture"; anchors { fill: parent; margins: 44 } }
        }
        Label { objectName: "vip"; x: 360; y: 24; width: 376; size: 52; bold: true; centred: true }
        Row {
            x: 548 - width / 2; y: 124
            spacing: 12

            Picture { objectName: "currency"; width: 52; height: 52 }
            Label { objectName: "cost"; height: 52; size: Theme.title; bold: true; color: Theme.gold }
        }
        Button { objectName: "buy"; x: 398; y: 240; width: 300; text: "Mua"; kind: "gold" }
    }
    ProtectionBox {}
    TestItemInHome {}
    PopupAlertManager {}
}
