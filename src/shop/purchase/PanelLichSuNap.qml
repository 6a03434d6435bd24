import QtQuick
import "qrc:/ui"

Popup {
    component Head: Label { height: 48; size: Theme.small; centred: true; color: Theme.muted }
    component Cell: Label { height: parent.height; size: Theme.small; centred: true; wraps: true }

    objectName: "paymentHistory"
    visible: true
    title: "Lịch sử nạp"
    dialogWidth: 1400
    dialogHeight: 780

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Tab { objectName: "storeTab"; width: 300; text: "Cửa hàng"; checked: true; clicks: true }
        Tab { objectName: "cardTab"; width: 300; text: "Thẻ cào"; clicks: true }
    }
    Item {
        objectName: "storePage"
        anchors { fill: parent; topMargin: 92 }

        // The heads stand over rows only: an empty list says so alone.
        Item {
            visible: !pending.empty
            width: parent.width

            Head { width: 440; text: "Mệnh giá" }
            Head { x: 440; width: 440; text: "Trạng thái" }
        }
        List {
            id: pending
            objectName: "pending"
            anchors { fill: parent; topMargin: 52 }
            emptyText: "Không có giao dịch nào đang chờ xử lý."
            emptyPicture: "Icon/history"
            row: Well {
                width: pending.rowWidth; height: 108

                Picture { x: 30; y: 10; width: 88; height: 88; source: "SHOP/gold2" }
                Cell { objectName: "price"; width: 440; size: Theme.large; bold: true; color: Theme.gold }
                Cell { x: 440; width: 440; size: Theme.normal; text: "Đang xử lý" }
                Button { objectName: "reportAgain"; x: 980; y: 12; width: 310; text: "Kiểm tra lại"; icon: "Icon/refresh"; kind: "green" }
            }
        }
    }
    Item {
        objectName: "cardPage"
        visible: false
        anchors { fill: parent; topMargin: 92 }
        Item {
            visible: !cards.empty
            width: parent.width

            Head { width: 240; text: "Thời gian" }
            Head { x: 240; width: 160; text: "Mệnh giá" }
            Head { x: 400; width: 170; text: "Loại" }
            Head { x: 570; width: 340; text: "Trạng thái" }
            Head { x: 920; width: 400; text: "Thông tin" }
        }
        List {
            id: cards
            objectName: "cards"
            anchors { fill: parent; topMargin: 52 }
            emptyText: "Bạn chưa nạp thẻ nào."
            emptyPicture: "Icon/history"
            row: Well {
                property bool accepted: false

                width: cards.rowWidth; height: 96

                Cell { objectName: "time"; x: 30; width: 180 }
                Cell { objectName: "price"; x: 240; width: 160; bold: true; color: Theme.gold }
                Cell { objectName: "kind"; x: 400; width: 170 }
                Cell { objectName: "status"; x: 570; width: 340; color: parent.accepted ? Theme.good : Theme.error }
                Cell { objectName: "details"; x: 920; width: 400 }
            }
        }
    }
}
