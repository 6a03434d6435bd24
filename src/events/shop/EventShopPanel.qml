// The event's shop: a fixed list of pack rows, each bought in the store or with a phone card.
import QtQuick
import "qrc:/ui"

Popup {
    title: "Cửa hàng sự kiện"
    dialogWidth: 1240
    dialogHeight: 760

    component PriceButton: Tap {
        id: price

        property string caption
        property string prefix
        property string suffix
        property alias priceName: amount.objectName
        property color fill: Theme.raised

        width: 300; height: 96

        Rectangle {
            anchors.fill: parent
            radius: 30
            color: price.fill
            border { width: 2; color: Theme.trim }
        }
        Label { x: 0; y: 6; width: parent.width; height: 40; text: price.caption; size: Theme.small; centred: true; color: Theme.muted }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 42
            Label { height: 46; text: price.prefix; size: Theme.large; bold: true; color: Theme.gold }
            Label { id: amount; height: 46; size: Theme.large; bold: true; color: Theme.gold }
            Label { height: 46; text: price.suffix; size: Theme.large; bold: true; color: Theme.gold }
        }
    }

    Column {
        objectName: "packs"
        width: parent.width
        spacing: 14

        Repeater {
            model: 4
            Item {
                visible: false
                width: parent.width; height: 132

                Well { anchors.fill: parent; radius: 26 }
                Picture { x: 22; y: 22; width: 88; height: 88; source: ["🎟️", "🎫", "💰", "👑"][index] }
                Label { objectName: "amount"; x: 132; y: 18; width: 380; height: 56; size: Theme.title; bold: true; shrinks: true; color: Theme.gold }
                Label { x: 132; y: 72; width: 380; height: 40; text: "chip sự kiện"; size: Theme.small; color: Theme.muted }
                PriceButton { objectName: "inStore"; x: 520; y: 18; caption: "Cửa hàng"; prefix: "$"; priceName: "storePrice"; fill: Theme.felt }
                PriceButton { objectName: "byCard"; x: 840; y: 18; caption: "Thẻ cào"; suffix: " đ"; priceName: "cardPrice" }
            }
        }
    }
}
