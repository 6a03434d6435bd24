// The ways to pay for one currency, with the packages of each.
import QtQuick
import "qrc:/ui"
import "qrc:/shop/purchase"

Item {
    id: half

    property bool gems: false
    readonly property bool ownsParts: true

    anchors.fill: parent

    Row {
        objectName: "ways"
        x: 556
        spacing: 4

        Check { objectName: "byStore"; exclusive: true; text: "Cửa hàng"; checked: true; clicks: true }
        Check { objectName: "byCard"; exclusive: true; text: "Thẻ cào"; clicks: true }
        Check { objectName: "bySms"; exclusive: true; text: "SMS"; clicks: true }
    }
    Item {
        anchors { fill: parent; topMargin: 92 }

        Item {
            objectName: "storePanel"
            anchors.fill: parent

            PackageList { objectName: "products"; gems: half.gems; priceUnit: "" }
        }
        Item {
            objectName: "cardPanel"
            anchors.fill: parent

            PackageList { objectName: "cardValues"; gems: half.gems; silent: true; anchors.rightMargin: half.gems ? 0 : 570 }
            Well {
                visible: !half.gems
                x: parent.width - width
                width: 560; height: 564

                Label { y: 12; width: parent.width; height: 50; size: 30; bold: true; centred: true; text: "Nhập thẻ điện thoại" }
                Row {
                    objectName: "vipBanner"
                    visible: false
                    y: 66
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10

                    Picture { width: 36; height: 36; source: "Icon/vip" }
                    Label { objectName: "vipLevel"; bold: true; color: Theme.gold }
                    Label { text: "được thưởng thêm"; color: Theme.muted }
                    Label { objectName: "vipPercent"; bold: true; color: Theme.gold }
                }
                CardForm {
                    x: 24; y: 122
                    width: 512
                    silent: true

                    Dropdown { objectName: "faceValue"; x: parent.width - width; width: parent.half; options: ["10000", "20000", "50000", "100000", "200000", "500000"] }
                }
            }
        }
        Item {
            objectName: "smsPanel"
            anchors.fill: parent

            List {
                id: carriers
                objectName: "smsCarriers"
                width: 270; height: parent.height
                emptyText: ""
                row: Tab { width: carriers.rowWidth; clicks: true }
            }
            PackageList {
                objectName: "smsPackages"
                anchors.leftMargin: half.gems ? 0 : 276
                emptyText: half.gems ? "Tin nhắn SMS chỉ nạp được chip." : "Chưa có gói tin nhắn nào."
            }
        }
    }
}
