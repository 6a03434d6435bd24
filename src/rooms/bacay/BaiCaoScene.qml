import QtQuick
import "qrc:/ui"
import "qrc:/rooms/common"

CardRoom {
    title: "BÀI CÀO"
    titleY: 545
    rules: [[
        ["Mục tiêu", "Mỗi người đặt một cược vào giữa bàn và nhận 3 lá. Hết giờ, cả bàn lật bài: ai cao điểm nhất thì thắng."],
        ["Tính điểm", "A là 1 điểm, các lá từ 2 đến 9 tính theo số, các lá 10, J, Q, K là 10 điểm. Cộng ba lá rồi lấy hàng đơn vị: 9 điểm là cao nhất, 0 điểm gọi là Bù."],
        ["Ba cào", "Ba lá đều là J, Q hoặc K. Ba cào thắng mọi bài tính điểm."],
        ["Tính tiền", "Người thắng nhận toàn bộ tiền cược. Nhiều người cùng cao điểm nhất thì chia đều, không so chất."],
        ["Rời bàn", "Bài đã chia thì vẫn được tính, kể cả khi bạn rời bàn trước lúc lật bài."]
    ]]

    // Asking to start stays open through the round and its result.
    StartStatus { startHolder: parent; startX: 1300; startY: 790 }
    Item {
        visible: time.text !== ""
        x: 850; y: 385
        width: 110; height: 110

        Well { anchors.fill: parent; radius: 55; border { width: 4; color: Theme.trim } }
        Label { id: time; objectName: "roundTime"; anchors.centerIn: parent; size: 56; bold: true; color: Theme.gold }
    }
    BaiCaoChip { objectName: "pot"; visible: false; x: 640; y: 372; width: 136 }

    // A result lies below a side seat, left of the player's and right of the top one's, clear of every avatar.
    // Each seat speaks where no cards, score or seat lie: the player left of the avatar, the lower right one beside the
    // player's cards, the others inwards of their cards, the top one along the top edge.
    BaiCaoSeat { objectName: "seat0"; x: 400; y: 700; cardsAt: Qt.point(400, 80); pointAt: Qt.point(400, -64); moneyAt: Qt.point(60, -50); resultAt: Qt.point(-104, 80); speaksLeft: true; bubbleAt: Qt.point(-6, 36); speechWidth: 326 }
    BaiCaoSeat { objectName: "seat1"; x: 1360; y: 540; cardsAt: Qt.point(-110, 10); bubbleAt: Qt.point(-64, 124); speechWidth: 284 }
    BaiCaoSeat { objectName: "seat2"; x: 1290; y: 200; cardsAt: Qt.point(-110, 100); bubbleAt: Qt.point(-193, -28); speechWidth: 185 }
    BaiCaoSeat { objectName: "seat3"; x: 700; y: 16; cardsAt: Qt.point(100, 256); pointAt: Qt.point(100, 340); moneyAt: Qt.point(-200, 100); resultAt: Qt.point(300, 50); bubbleAt: Qt.point(204, -8); speechWidth: 228 }
    BaiCaoSeat { objectName: "seat4"; x: 110; y: 200; cardsAt: Qt.point(310, 100); bubbleAt: Qt.point(392, -50); speechWidth: 166 }
    BaiCaoSeat { objectName: "seat5"; x: 40; y: 540; cardsAt: Qt.point(310, 10); bubbleAt: Qt.point(394, -128); speechWidth: 172 }

    Item { objectName: "deck"; x: 748; y: 370; width: 104; height: 141 }
    Item { objectName: "flights"; anchors.fill: parent }
}
