// The ways to pay for one protective item. A store price of "non" sends the player to the administrators.
import QtQuick
import "qrc:/ui"

Item {
    id: box

    readonly property bool ownsParts: true

    component Heading: Label { height: 44; color: Theme.muted }
    component Offers: Row {
        id: offers

        property string method
        property var prices

        spacing: 12

        Repeater {
            model: [30, 60, 90, 120]

            Button {
                objectName: offers.method + modelData
                width: 212; height: 104

                Label { y: 14; width: parent.width; text: modelData + " NGÀY"; bold: true; centred: true }
                Label { objectName: "price"; y: 54; width: parent.width; text: offers.prices[index]; size: Theme.small; centred: true; color: Theme.gold }
            }
        }
    }

    objectName: "protectionBox"
    anchors.fill: parent

    Popup {
        objectName: "ways"
        dialogWidth: 1340
        dialogHeight: 660

        Well {
            width: 350; height: parent.height

            Picture { anchors.centerIn: parent; width: 340; height: 340; source: "Effect/rays" }
            Picture { objectName: "picture"; anchors.centerIn: parent; width: 250; height: 250 }
        }
        Column {
            x: 378
            spacing: 10

            Heading { text: "Mua bằng chip" }
            List {
                objectName: "durations"
                width: 898; height: 90
                columns: 4
                spacing: 12
                emptyText: "Không bán bằng chip"
                row: Button { objectName: "duration"; width: 212; icon: "Icon/chip"; size: Theme.normal; kind: "green" }
            }
            Heading { text: "Mua qua cửa hàng ứng dụng" }
            Offers { method: "store"; prices: ["$ 1.99", "$ 3.99", "$ 5.99", "$ 7.99"] }
            Heading { text: "Mua bằng thẻ cào" }
            Offers { method: "card"; prices: ["50.000 đ", "100.000 đ", "150.000 đ", "200.000 đ"] }
        }
    }
    MessageBox {
        objectName: "chipOffer"
        title: "Mua bằng chip"

        Button { objectName: "buy"; width: 380; icon: "Icon/chip"; kind: "green" }
    }
}
