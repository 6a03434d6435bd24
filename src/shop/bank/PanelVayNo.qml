import QtQuick
import "qrc:/ui"
import "qrc:/shop"

Item {
    objectName: "loans"
    anchors.fill: parent

    component Head: Label { size: Theme.small; color: Theme.muted }

    Popup {
        objectName: "summary"
        visible: true
        title: "Ứng chip"
        dialogWidth: 1220
        dialogHeight: 640

        Showcase {
            width: 400; height: parent.height
            source: "🏦"
            colour: "#d47a1c"
            pictureCentre: 170

            Label { y: 340; width: parent.width; text: "Hạn mức vay"; centred: true }
            Label { objectName: "limit"; y: 380; width: parent.width; height: 80; size: 60; bold: true; centred: true; color: Theme.gold }
        }
        Well {
            x: 430
            width: parent.width - x; height: 270

            Column {
                anchors { fill: parent; margins: 28; topMargin: 18 }
                spacing: 8

                Fact { text: "Cấp VIP của bạn"; labelName: "vip" }
                Fact { text: "VIP thế chấp"; labelName: "pledgedVip" }
                Fact { text: "Đang nợ"; labelName: "debt" }
                Fact { text: "Lãi phải trả"; labelName: "interest" }
            }
        }
        Label { x: 430; y: 286; width: 726; height: 90; text: "Cấp VIP càng cao, hạn mức vay càng lớn."; centred: true; color: Theme.muted }
        Row {
            x: 430
            anchors.bottom: parent.bottom
            spacing: 18

            Button { objectName: "openHistory"; width: 230; height: 92; text: "Lịch sử"; icon: "Icon/history" }
            Button { objectName: "repay"; width: 230; height: 92; text: "Trả nợ"; kind: "green" }
            Button { objectName: "borrow"; width: 230; height: 92; text: "Vay chip"; kind: "gold" }
        }
    }
    // Made when first opened.
    Later {
        objectName: "amountSpot"
        visible: made
        anchors.fill: parent

        sourceComponent: Popup {
            objectName: "amountForm"
            dialogWidth: 900
            dialogHeight: 590

            Well {
                width: parent.width; height: 110

                Picture { x: 24; y: 19; width: 72; height: 72; source: "Icon/chip" }
                Label { objectName: "sum"; anchors.fill: parent; size: 60; bold: true; centred: true; color: Theme.gold }
            }
            AmountButtons { y: 134; width: parent.width + 14; height: 190 }
            Button { objectName: "ok"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 320; height: 92; text: "Đồng Ý"; kind: "gold" }
        }
    }

    Later {
        objectName: "historySpot"
        visible: made
        anchors.fill: parent

        sourceComponent: Popup {
            objectName: "history"
            title: "Lịch sử vay trả"
            dialogWidth: 1040
            dialogHeight: 700

            // The heads stand over rows only: an empty list says so alone.
            Item {
                visible: !entries.empty
                width: parent.width

                Head { x: 24; text: "Giao dịch" }
                Head { x: 340; text: "Số chip" }
                Head { x: 600; text: "Thời gian" }
            }
            List {
                id: entries
                objectName: "entries"
                anchors { fill: parent; topMargin: 42 }
                emptyText: "Bạn chưa vay lần nào"
                emptyPicture: "Icon/history"
                row: Well {
                    width: entries.rowWidth; height: 76

                    Label { objectName: "kind"; x: 24; width: 300; height: 76; bold: true }
                    Label { objectName: "chips"; x: 340; width: 240; height: 76; bold: true; color: Theme.gold }
                    Label { objectName: "date"; x: 600; width: 350; height: 76; color: Theme.muted }
                }
            }
        }
    }
}
