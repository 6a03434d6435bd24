import QtQuick
import "qrc:/ui"
import "qrc:/shop"

Item {
    objectName: "goods"
    anchors.fill: parent

    component Note: Label { size: Theme.small; color: Theme.muted }

    Popup {
        objectName: "catalogue"
        visible: true
        title: "Cửa hàng phong thủy"
        dialogWidth: 1400
        dialogHeight: 840

        Button { objectName: "openHistory"; y: -106; width: 250; text: "Đơn hàng"; icon: "Icon/history"; size: Theme.normal }
        List {
            id: wares
            objectName: "wares"
            anchors.fill: parent
            columns: 2
            spacing: 14
            emptyText: "Chưa có hàng"
            row: Well {
                width: wares.rowWidth; height: 264

                Showcase {
                    x: 12; y: 12
                    width: 220; height: 240
                    pictureSize: 0
                    colour: Theme.felt

                    Picture { objectName: "picture"; anchors.centerIn: parent; width: 180; height: 180; source: "🏮" }
                }
                Label { objectName: "name"; x: 250; y: 14; width: 390; size: 30; bold: true }
                Note { objectName: "sold"; x: 250; y: 56 }
                Note { objectName: "stock"; x: 450; y: 56 }
                Label { objectName: "price"; x: 250; y: sale.visible ? 90 : 108; size: sale.visible ? Theme.small : 30; bold: !sale.visible; font.strikeout: sale.visible; color: sale.visible ? Theme.muted : Theme.gold }
                Label { id: sale; objectName: "sale"; x: 250; y: 122; size: 30; bold: true; color: Theme.gold }
                Button { objectName: "more"; x: 250; y: 170; width: 186; text: "Chi tiết"; size: Theme.normal }
                Button { objectName: "buy"; x: 450; y: 170; width: 186; text: "Mua"; size: Theme.normal; kind: "green" }
            }
        }
    }
    Popup {
        objectName: "details"
        dialogWidth: 1100
        dialogHeight: 560

        Showcase {
            width: 380; height: parent.height
            pictureSize: 0
            colour: Theme.felt

            Picture { objectName: "picture"; anchors.centerIn: parent; width: 280; height: 280 }
        }
        Label { objectName: "description"; anchors { fill: parent; leftMargin: 416 } wraps: true; shrinks: true; lineHeight: 1.2 }
    }
    GoodsOrderForm {}
    Popup {
        objectName: "history"
        title: "Đơn hàng của bạn"
        dialogWidth: 1400
        dialogHeight: 840

        List {
            id: orders
            objectName: "orders"
            anchors.fill: parent
            emptyText: "Bạn chưa đặt đơn hàng nào"
            emptyPicture: "Icon/shop"
            row: Well {
                width: orders.rowWidth; height: 150

                Picture { x: 20; y: 30; width: 90; height: 90; source: "📦" }
                Label { objectName: "name"; x: 130; y: 16; width: 400; size: 30; bold: true; color: Theme.gold }
                Label { objectName: "quantity"; x: 540; y: 18; width: 210 }
                Note { objectName: "date"; x: 760; y: 20; width: 290 }
                Label { objectName: "status"; x: 1060; y: 18; width: 240; horizontalAlignment: Text.AlignRight; color: Theme.good }
                Note { objectName: "address"; x: 130; y: 62; width: 1170; height: 76; wraps: true }
            }
        }
    }
}
