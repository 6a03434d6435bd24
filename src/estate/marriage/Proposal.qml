import QtQuick
import "qrc:/ui"
import "qrc:/estate/cells"

Item {
    readonly property bool ownsParts: true

    objectName: "proposal"
    anchors.fill: parent

    Popup {
        objectName: "friends"
        title: "Bạn muốn cầu hôn ai?"
        dialogWidth: 960
        dialogHeight: 700

        List {
            id: friends
            objectName: "list"
            anchors.fill: parent
            row: Well {
                objectName: "friend"
                width: friends.rowWidth; height: 108

                Picture { x: 22; y: 24; width: 60; height: 60; source: "💗" }
                Label { objectName: "name"; x: 104; width: 490; height: parent.height; size: Theme.large }
                Button { objectName: "choose"; x: parent.width - 256; y: 12; text: "Cầu hôn"; kind: "red" }
            }
        }
    }
    Step {
        objectName: "rings"
        title: "Chọn nhẫn"
        dialogHeight: 800

        List {
            id: rings
            objectName: "list"
            width: parent.width; height: 552
            columns: 3
            spacing: 12
            row: Tap {
                id: offer

                property bool chosen: false

                objectName: "ringOffer"
                width: rings.rowWidth; height: 268

                Well { anchors.fill: parent; color: offer.chosen ? Theme.raised : Theme.well; border { width: offer.chosen ? 4 : 1; color: offer.chosen ? Theme.gold : Theme.line } }
                Picture { objectName: "ring"; anchors.horizontalCenter: parent.horizontalCenter; y: 12; width: 156; height: 156 }
                Label { objectName: "name"; x: 8; y: 174; width: parent.width - 16; bold: true; centred: true }
                Price { objectName: "price"; anchors.horizontalCenter: parent.horizontalCenter; y: 218 }
            }
        }
    }
    Step {
        objectName: "writing"
        title: "Tâm thư"

        Input { objectName: "letter"; width: parent.width; height: 400; wraps: true; limit: 300; placeholder: "Viết đôi lời gửi người thương..." }
    }
    Step {
        objectName: "costs"
        title: "Chi phí hôn lễ"
        dialogHeight: 780

        Label { objectName: "receiver"; width: parent.width; height: 52; size: Theme.large; bold: true }
        LoveLetter { y: 64; height: 290 }
        Column {
            y: 370; width: parent.width

            Fact { text: "Nhẫn cưới"; labelName: "ringPrice" }
            Fact { text: "Nhà hàng"; labelName: "restaurant" }
            Fact { text: "Tổng cộng"; labelName: "total"; valueColour: Theme.good }
        }
    }
    Vow {}
}
