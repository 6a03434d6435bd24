// What both bet panels show. What is put in it goes below the confirmation.
import QtQuick
import "qrc:/ui"
import "qrc:/lottery"

Page {
    id: form

    default property alias extras: extra.data

    component Picker: Dropdown { width: 130; options: ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"] }

    children: [
        Row {
            x: 30; y: 20
            spacing: 12

            Tab { objectName: "group0"; width: 321; text: "Đánh Lô" }
            Tab { objectName: "group1"; width: 321; text: "3 Càng" }
            Tab { objectName: "group2"; width: 321; text: "Đánh Đề" }
            Tab { objectName: "group3"; width: 321; text: "Đầu Đuôi" }
        },
        Row {
            x: 30; y: 108
            spacing: 12

            Tab { objectName: "type0" }
            Tab { objectName: "type1" }
        },
        Well {
            x: 30; y: 200
            width: 820; height: 190

            Label { objectName: "help"; anchors { fill: parent; margins: 16 } size: Theme.small; wraps: true; color: Theme.muted }
        },
        Label { x: 36; y: 412; height: 80; text: "Chọn số" },
        Row {
            x: 200; y: 412
            spacing: 14

            Picker { objectName: "digit0" }
            Picker { objectName: "digit1" }
            Picker { objectName: "digit2" }
        },
        Label { x: 36; y: 524; height: 80; text: "Tiền cược" },
        Slider { objectName: "scale"; x: 190; y: 524; width: 660 },
        Well {
            x: 876; y: 112
            width: 474; height: 614

            Label { objectName: "title"; y: 16; width: parent.width; size: Theme.large; bold: true; centred: true; color: Theme.gold }
            Ball { labelName: "number"; x: 137; y: 80; width: 200 }
            Column {
                x: 24; y: 306
                width: 426

                Fact { text: "Tổng tiền"; labelName: "stake" }
                Fact { text: "Một con"; labelName: "unit" }
                Fact { text: "Thắng"; labelName: "payout"; valueColour: Theme.good }
            }
            Button { objectName: "confirm"; x: 57; y: 494; width: 360; height: 96; size: Theme.large; text: "Xác nhận"; kind: "gold" }
        },
        Item { id: extra },
        Popup {
            objectName: "confirmation"
            anchors.verticalCenterOffset: 450 - form.y - form.height / 2
            title: "Xác nhận đặt cược"
            closable: false
            dialogWidth: 720; dialogHeight: 480

            Column {
                width: parent.width

                Fact { text: "Loại cược"; labelName: "type" }
                Fact { text: "Số đánh"; labelName: "number" }
                Fact { text: "Tổng tiền"; labelName: "stake" }
                Fact { text: "Còn lại"; labelName: "left" }
            }
            Button { objectName: "cancel"; x: 70; y: 248; text: "Hủy" }
            Button { objectName: "place"; x: 346; y: 248; text: "Đặt cược"; kind: "gold" }
        }
    ]
}
