import QtQuick
import "qrc:/ui"
import "qrc:/rooms/common"

CardRoom {
    title: "Mậu Binh"
    titleY: 520
    // The top seat's hand lies beside it along the top edge, so both sit low enough to leave the banner
    // the middle of that edge.
    bannerLeft: 600; bannerWidth: 400
    rules: [[
        ["Xếp bài", "Bạn có 60 giây để xếp 13 lá thành ba chi: chi 1 (5 lá, dưới cùng), chi 2 (5 lá) và chi 3 (3 lá). Kéo một lá thả lên lá khác để đổi chỗ."],
        ["Thứ tự", "Mậu thầu < đôi < thú < sám cô < sảnh < thùng < cù lũ < tứ quý < thùng phá sảnh. A-2-3-4-5 là sảnh lớn thứ nhì. Không so chất."],
        ["So chi", "Mỗi người so từng chi với từng nhà khác. Thắng một chi được 1 cược. Thua cả ba chi là sập hầm, mất thêm 3 cược."],
        ["Thắng đậm", "Sám cô ở chi 3 được 3 cược, cù lũ ở chi 2 được 2. Tứ quý được 4, thùng phá sảnh được 5; ở chi 2 thì gấp đôi."],
        ["Binh lủng", "Chi sau mạnh hơn chi trước là binh lủng: mất 2 cược mỗi chi cho mỗi nhà xếp đúng."],
        ["Chi Át", "So số lá A với từng nhà: hơn mỗi lá được 1 cược."]
    ], [
        ["Tới trắng", "Thắng mọi nhà mà không cần so chi. Hai nhà cùng tới trắng thì nhà có mức thưởng cao hơn thắng."],
        ["Mức thưởng", "Rồng cuốn (2 đến A đồng chất) 24 cược, bốn sám cô 18, đồng màu 15, sảnh rồng 12, 5 đôi 1 sám 9. Lục phé bôn (6 đôi), ba sảnh, ba thùng và 12 lá cùng màu đều được 6 cược."],
        ["Rời bàn", "Rời bàn giữa ván bị trừ 6 cược cho mỗi nhà còn lại."]
    ]]

    StakeStatus {}

    // Each hand lies on the felt as a result shows it, the player's below the top one and the side ones between
    // them, so that a full hand covers no other hand, amount or seat. The side hands keep to the edges, leaving
    // the player's hand and its amounts, grown, the room between them. While the player arranges, the side seats
    // say how far they are above their avatars and the top one beside its hand, clear of the board and the cards.
    MBSeat { objectName: "seat0"; x: 190; y: 700; handAt: Qt.point(410, -200) }
    MBSeat { objectName: "seat1"; x: 1294; y: 170; handAt: Qt.point(-200, 210); progressAt: Qt.point(100, -34) }
    MBSeat { objectName: "seat2"; x: 420; y: 56; handAt: Qt.point(230, 96); progressAt: Qt.point(640, 130) }
    MBSeat { objectName: "seat3"; x: 106; y: 170; handAt: Qt.point(154, 210); amountsLeft: true; progressAt: Qt.point(100, -34) }

    Button { objectName: "sortAgain"; visible: false; x: 1290; y: 790; text: "Xếp lại" }
    Item { objectName: "dealtBacks"; x: 758; y: 383; width: 84; height: 114 }

    Well {
        objectName: "board"
        visible: false
        x: 424; y: 268
        width: 752; height: 624
        radius: 28
        color: "#f21c0c2c"
        border { width: 3; color: Theme.trim }

        Touch { objectName: "dragArea"; anchors.fill: parent }
        // Beside the short row: the time left, the button, and what the arrangement makes, clear of every card.
        Button { objectName: "sortFinish"; x: 574; y: 24; width: 170; text: "Xếp xong"; kind: "gold" }
        // Made once the room has been drawn, or when the board is first shown.
        Later {
            objectName: "boardParts"
            anchors.fill: parent

            sourceComponent: Item {
                Item {
                    anchors.fill: parent

                    Repeater {
                        model: 13

                        CardPlace { objectName: "big" + index; x: 20 + index % 5 * 144; y: 416 - Math.floor(index / 5) * 200 }
                    }
                }
                Repeater {
                    model: 3

                    MBTag { objectName: "type" + index; x: 12; y: 572 - index * 200 }
                }
                Ribbon { objectName: "win"; visible: false; x: 452; y: 124; width: 292 }
                Ribbon { objectName: "fail"; visible: false; x: 452; y: 124; width: 292; text: "BINH LỦNG"; tint: "#8a8a9a" }
            }
        }
    }
    Item {
        objectName: "arrangeTimer"
        visible: false
        x: 888; y: 284
        width: 96; height: 96

        Well { anchors.fill: parent; radius: 48 }
        Ring { objectName: "ring"; anchors.fill: parent; colour: "#00ff00" }
        Label { objectName: "seconds"; anchors.centerIn: parent; size: Theme.title; bold: true }
    }
}
