import QtQuick
import "qrc:/ui"
import "qrc:/rooms/common"

CardRoom {
    title: "PHỎM"
    titleY: 600
    rules: [[
        ["Mục tiêu", "Mỗi người nhận 9 lá, người đi đầu nhận 10. Hãy ghép bài thành phỏm và giữ lại càng ít điểm càng tốt: A tính 1 điểm, J 11, Q 12, K 13."],
        ["Phỏm", "Từ 3 lá cùng số, hoặc từ 3 lá cùng chất liền nhau. A chỉ đứng trước 2. Muốn xếp bài cách khác, chọn một phỏm trong lượt của mình rồi bấm Đổi phỏm."],
        ["Lượt chơi", "Bốc một lá, hoặc ăn lá người trước vừa đánh nếu ghép được phỏm, rồi đánh một lá. Mỗi phỏm chỉ chứa một lá ăn, và không được đánh phá phỏm đó. Hết 20 giây, máy đi thay bạn."],
        ["Hạ và gửi", "Sau 3 lá đã đánh, bạn hạ phỏm, gửi bài lẻ vào phỏm người khác đã hạ, rồi đánh lá cuối. Không hạ được phỏm nào là cháy. Ván kết thúc khi hết nọc."],
        ["Ăn bài", "Người bị ăn mất 1 cược; bị ăn chốt (vòng cuối) mất 4 cược. Người ăn nhận 95% số đó."],
        ["Tính tiền", "Ít điểm nhất thắng; bằng điểm thì ai hạ trước thắng. Nhì trả 1 cược, Ba 2, Bét 3. Cháy hoặc thoát giữa ván mất 4 cược."],
        ["Ù", "Còn không quá một lá lẻ là ù, bài chia không có cạ nào là ù khan: mỗi nhà trả 5 cược. Cả 10 lá vào phỏm: 10 cược. Ai cho một người ăn 3 lá phải đền cả làng."]
    ]]

    Item {
        id: drawPile
        objectName: "drawPile"
        visible: false
        x: 650; y: 338

        Item {
            objectName: "pile"

            CardPlace { x: -6; y: 4; width: 86 }
            CardPlace { width: 86 }
            Badge { labelName: "cardsLeft"; x: 43 - width / 2; y: 39; color: Theme.deepNight; border.color: Theme.gold; scale: 1.2 }
        }
    }

    // The felt is shared out so that a result with full hands shows every card: the top seat's hand below it
    // between its rows and its discards beside the pile, the side seats' hands in columns by the rim with their rows
    // and discards stacked beside, and the player's rows and discards above the hand, out of the way of a raised
    // card. A seat's marks lie by its avatar: below it at the sides, a little inwards so that a ribbon keeps off the
    // screen's edge, to its left at the top, beside the player's; the player's rank, which comes with at most nine
    // cards in hand, a little lower than a ribbon, clear of the left seat's column. The side seats sit low enough, and
    // their gains start close enough above them, that a gain as it rises stays under the experience gained at the top
    // left and the world chat's button at the top right. The top seat's gain rises beside it short of the banner. An eat's
    // note, which shows while the gain rises, stands clear of its way: below the plate at the sides, left of the top
    // avatar, and right of the player's gain; a result, which takes those places, clears it. What the top seat's player
    // says shows right of where its gain rises, under the buttons and clear of its rows; the player's above the
    // avatar, clear of the hand.
    PhomSeat {
        objectName: "seat0"; x: 12; y: 700; bubbleAt: Qt.point(-4, -116); speechWidth: 326
        medalAt: Qt.point(280, -10); rankAt: Qt.point(282, -4); scoreAt: Qt.point(244, 34); noteAt: Qt.point(300, -90)
        handAt: Qt.point(945, 802); discardsAt: Qt.point(742, 526); upperRowAt: Qt.point(548, 600); lowerRowAt: Qt.point(548, 654)
    }
    PhomSeat {
        objectName: "seat1"; x: 1392; y: 300; moneyAt: Qt.point(0, -44)
        medalAt: Qt.point(76, 214); scoreAt: Qt.point(76, 248); noteAt: Qt.point(100, 196)
        handAt: Qt.point(1270, 438); discardsAt: Qt.point(1000, 484); upperRowAt: Qt.point(1000, 380); lowerRowAt: Qt.point(1000, 432)
    }
    PhomSeat {
        objectName: "seat2"; x: 700; y: 12; moneyAt: Qt.point(200, 92); bubbleAt: Qt.point(404, 84); speechWidth: 368
        medalAt: Qt.point(-82, 62); scoreAt: Qt.point(-82, 94); noteAt: Qt.point(-82, 40)
        handAt: Qt.point(800, 267); discardsAt: Qt.point(790, 396); upperRowAt: Qt.point(520, 267); lowerRowAt: Qt.point(1080, 267)
    }
    PhomSeat {
        objectName: "seat3"; x: 8; y: 270; moneyAt: Qt.point(0, -44)
        medalAt: Qt.point(124, 214); scoreAt: Qt.point(124, 248); noteAt: Qt.point(100, 196)
        handAt: Qt.point(330, 438); discardsAt: Qt.point(418, 484); upperRowAt: Qt.point(418, 380); lowerRowAt: Qt.point(418, 432)
    }

    Item {
        objectName: "turnButtons"
        visible: false
        x: 912; y: 566

        // Made when the player's turn or selection first needs one.
        Later {
            objectName: "turnButtonParts"

            sourceComponent: Item {
                Button { objectName: "change"; visible: false; width: 210; text: "Đổi phỏm" }
                Button { objectName: "eat"; visible: false; x: 224; width: 200; text: "Ăn"; kind: "green" }
                Repeater {
                    model: [["draw", "Bốc"], ["discard", "Đánh"], ["layDown", "Hạ phỏm"], ["sendCards", "Gửi bài"]]

                    Button { objectName: modelData[0]; visible: false; x: 438; width: 220; text: modelData[1]; kind: "gold" }
                }
            }
        }
    }

    Item {
        objectName: "nextGame"
        anchors.fill: parent

        Well {
            objectName: "waiting"
            visible: boardInfo.text !== ""
            x: 800 - width / 2; y: drawPile.visible ? 760 : 310
            width: boardInfo.implicitWidth + 80; height: countdown.text ? 136 : 72
            radius: 36
            color: Theme.deepNight
            border.color: Theme.trim

            Label { id: boardInfo; objectName: "boardInfo"; x: 40; y: 18 }
            Label { id: countdown; objectName: "countdown"; y: 52; width: parent.width; size: 60; bold: true; centred: true; color: Theme.gold }
        }
        Button { objectName: "start"; visible: !drawPile.visible; x: 680; y: 462; text: "Bắt đầu"; kind: "gold" }
    }
    Rectangle {
        visible: refusal.text !== ""
        x: 884 - width; y: 590
        width: refusal.implicitWidth + 56; height: 56
        radius: 28
        color: Theme.deepRed
        border { width: 2; color: Theme.gold }

        Label { id: refusal; objectName: "refusal"; anchors.centerIn: parent; size: 26; bold: true }
    }
    Item { objectName: "deck"; x: 633; y: 315; width: 120; height: 162 }
}
