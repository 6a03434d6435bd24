import QtQuick
import "qrc:/ui"
import "qrc:/shop"

Item {
    id: form

    property string unit
    property string icon
    property alias picture: card.source
    property alias colour: card.colour

    objectName: "giftForm"
    anchors.fill: parent

    Showcase {
        id: card
        width: 380; height: parent.height
        pictureCentre: 180

        Column {
            x: 24; y: 340
            width: 332

            Label { objectName: "name"; width: parent.width; height: 64; size: Theme.large; bold: true; centred: true }
            Fact { text: "Số " + form.unit; labelName: "balance" }
            Fact { text: "Cấp"; labelName: "vip" }
            Fact { text: "Phí tặng"; labelName: "fee" }
        }
    }
    Column {
        x: 410
        width: 540
        spacing: 20

        Input { objectName: "recipient"; width: parent.width; placeholder: "Tên người nhận"; icon: "Icon/user" }
        Input { objectName: "amount"; width: parent.width; placeholder: "Số " + form.unit + " muốn tặng"; icon: form.icon; digits: true }
        Input { objectName: "message"; width: parent.width; height: 200; placeholder: "Lời nhắn"; wraps: true }
        Label { width: parent.width; text: "Quà được gửi vào hộp thư của người nhận."; size: Theme.small; color: Theme.muted; centred: true }
    }
    Button { objectName: "send"; x: 510; anchors.bottom: parent.bottom; width: 340; height: 96; text: "Tặng " + form.unit; icon: "Icon/send"; kind: "gold" }
    Well {
        anchors { fill: parent; leftMargin: 980 }

        Label { y: 14; width: parent.width; text: "Hạn mức tặng"; bold: true; centred: true; color: Theme.gold }
        List {
            id: allowances
            objectName: "allowances"
            anchors { fill: parent; margins: 12; leftMargin: 28; topMargin: 64 }
            row: Label {
                property bool own: false

                width: allowances.rowWidth; height: 38
                size: Theme.small
                bold: own
                color: own ? Theme.good : Theme.text
            }
        }
    }
}
