import QtQuick
import "qrc:/ui"
import "qrc:/core/ui"
import "qrc:/shop"

Item {
    objectName: "goldExchange"
    anchors.fill: parent

    component Ware: Tap {
        id: ware

        property alias colour: card.colour
        property string lock

        height: 256

        Showcase { id: card; anchors.fill: parent; pictureCentre: 116; pictureSize: 0 }
        Picture { objectName: "picture"; anchors.horizontalCenter: parent.horizontalCenter; y: 54; width: 200; height: 130 }
        Label { objectName: "value"; y: 10; width: parent.width; size: Theme.large; bold: true; centred: true; outlined: true }
        Well {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 190
            width: 230; height: 54
            radius: 27

            Picture { x: 12; y: 5; width: 44; height: 44; source: "Icon/gold" }
            Label { objectName: "price"; x: 56; width: 160; height: 54; bold: true; centred: true; color: Theme.gold }
        }
        Well {
            visible: ware.lock !== ""
            anchors.centerIn: parent
            width: 170; height: 52

            Picture { x: 14; y: 10; width: 32; height: 32; source: "Icon/lock" }
            Label { objectName: "lock"; x: 56; height: 52; text: ware.lock; bold: true }
        }
    }

    Popup {
        objectName: "panel"
        title: "Đổi thưởng"
        closesSilently: true
        dialogWidth: 1380
        dialogHeight: 780

        Avatar { objectName: "avatar"; y: -4; width: 88 }
        Label { objectName: "name"; x: 100; width: 230; height: 80; bold: true }
        Balance { x: 340; width: 260; labelName: "chips"; silent: true }
        Balance { x: 612; width: 260; labelName: "gold"; icon: "Icon/gold"; silent: true }
        Row {
            anchors.right: parent.right
            spacing: 10

            Tab { objectName: "cardTab"; width: 200; text: "Thẻ cào"; clicks: true }
            Tab { objectName: "chipTab"; width: 200; text: "Đổi chip"; clicks: true }
        }
        Item {
            objectName: "cardPage"
            anchors { fill: parent; topMargin: 100 }

            List { id: providers; objectName: "providers"; width: 250; height: parent.height; emptyText: ""; row: Tab { width: providers.rowWidth; clicks: true } }
            List {
                id: cards
                objectName: "cards"
                anchors { fill: parent; leftMargin: 260 }
                columns: 3
                spacing: 16
                row: Ware { width: cards.rowWidth; colour: Theme.raised }
            }
        }
        List {
            id: packs
            objectName: "packs"
            anchors { fill: parent; topMargin: 100 }
            columns: 3
            spacing: 16
            row: Ware { width: packs.rowWidth; colour: Theme.felt }
        }
        Panel {
            visible: false
            anchors.centerIn: parent
            width: 1100; height: 100

            Label { objectName: "noticeText"; anchors { fill: parent; margins: 12 } wraps: true; centred: true }
        }
    }
    PopupFullManager {}
}
