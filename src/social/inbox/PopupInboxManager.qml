// The root stays visible, so that a gift collected just before closing is still heard of.
import QtQuick
import "qrc:/ui"
import "qrc:/shop"

Item {
    anchors.centerIn: parent
    width: 1600
    height: 900

    Popup {
        objectName: "mail"
        title: "Hộp thư"
        dialogWidth: 1300
        dialogHeight: 800

        Item {
            objectName: "listPage"
            anchors.fill: parent

            List {
                id: letters
                objectName: "letters"
                anchors.fill: parent
                emptyText: ""

                row: Item {
                    id: letter

                    property bool gift: false

                    width: letters.rowWidth; height: 112

                    Tap {
                        objectName: "letter"
                        anchors.fill: parent
                        pressedScale: 0.99

                        Well { anchors.fill: parent; border { width: letter.gift ? 2 : 1; color: letter.gift ? Theme.gold : Theme.line } }
                        Picture { x: 24; y: 22; width: 68; height: 68; source: letter.gift ? "🎁" : "✉️" }
                        Label { objectName: "subject"; x: 116; y: 16; width: 780; size: 30; bold: true; color: letter.gift ? Theme.gold : Theme.text }
                        Label { objectName: "sender"; x: 116; y: 62; width: 780; size: Theme.small; color: Theme.muted }
                        Label { objectName: "date"; x: 910; y: 22; width: 190; size: Theme.small; centred: true }
                        Label { objectName: "time"; x: 910; y: 58; width: 190; size: Theme.small; centred: true; color: Theme.muted }
                    }
                    IconButton { objectName: "delete"; x: parent.width - 100; y: 16; icon: "🗑️"; fill: Theme.panel; silent: true }
                }
            }
            Column {
                objectName: "noMessage"
                anchors.centerIn: parent
                spacing: 20

                Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 180; height: 180; source: "📭" }
                Label { text: "Bạn chưa có thư nào"; color: Theme.muted }
            }
        }
        Item {
            id: page

            property bool gift: false

            objectName: "detailPage"
            anchors.fill: parent

            Showcase { width: 340; height: parent.height; source: page.gift ? "🎁" : "💌"; colour: "#b0306a"; pictureCentre: height / 2; pictureSize: 210 }
            Label { objectName: "subject"; x: 372; width: 864; size: Theme.large; bold: true; color: Theme.gold }
            Label { x: 372; y: 54; text: "Người gửi:"; color: Theme.muted }
            Label { objectName: "sender"; x: 524; y: 54; width: 700; bold: true }
            Well {
                anchors { fill: parent; leftMargin: 372; topMargin: 112; bottomMargin: 100 }

                Flickable {
                    anchors { fill: parent; margins: 28 }
                    contentHeight: body.height
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    Label { id: body; objectName: "body"; width: parent.width; size: 30; lineHeight: 1.25; wraps: true }
                }
            }
            Button { objectName: "back"; x: 372; anchors.bottom: parent.bottom; width: 280; text: "Quay lại"; icon: "Icon/back" }
            Button { objectName: "receive"; anchors { right: parent.right; bottom: parent.bottom } width: 320; text: "Nhận quà"; kind: "gold"; silent: true }
        }
    }
    MessageBox {
        objectName: "confirmDelete"
        title: "Xóa thư"
        closesSilently: true

        Button { objectName: "cancel"; width: 260; text: "Hủy"; silent: true }
        Button { objectName: "ok"; width: 260; text: "Xóa"; kind: "red" }
    }
}
