import QtQuick
import "qrc:/ui"
import "qrc:/rooms/common"

CardRoom {
    property bool counting: false

    title: counting ? "TIẾN LÊN ÐẾM LÁ" : "TIẾN LÊN MIỀN NAM"
    rules: [[
        ["Mục tiêu", "Mỗi người nhận 13 lá. Ai đánh hết bài trước thì thắng. Ván đầu tiên, người có lá nhỏ nhất đi trước và phải đánh lá đó."],
        ["Thứ tự bài", "3 < 4 < … < K < A < 2 (heo). Cùng số thì so chất: bích < chuồn < rô < cơ."],
        ["Bộ bài", "Lá lẻ, đôi, sám cô, sảnh (từ 3 lá, không có heo), tứ quý, 3 đôi thông và 4 đôi thông. Chỉ được chặn bằng bộ cùng loại, cùng số lá và lớn hơn. Đã bỏ lượt thì phải chờ vòng sau."],
        ["Chặt", "3 đôi thông chặt được một heo. Tứ quý chặt được heo, đôi heo và 3 đôi thông. 4 đôi thông chặt được tất cả các bộ đó lẫn tứ quý, và không cần chờ tới lượt."],
        ["Tới trắng", "Thắng ngay khi chia bài nếu có tứ quý heo, 6 đôi, 5 đôi thông, sảnh rồng hoặc cả bài đồng màu."],
        ["Tính tiền", counting
            ? "Ván dừng khi có người hết bài. Mỗi lá còn lại mất 1 cược; bị cóng hoặc thua tới trắng mất 26 cược."
            : "Bét trả Nhất 2 cược, Ba trả Nhì 1 cược. Bị cóng (chưa đánh lá nào) hoặc thua tới trắng mất 4 cược."],
        ["Bị chặt, thúi", counting
            ? "Heo đen 3 cược, heo đỏ 6, 3 đôi thông 9, tứ quý 12, 4 đôi thông 15."
            : "Heo đen 1 cược, heo đỏ 2, 3 đôi thông 3, tứ quý 4, 4 đôi thông 5."]
    ]]

    Item {
        objectName: "centre"
        x: 800; y: 465

        Item { objectName: "playBefore" }
        Item { objectName: "lastPlay" }
        Ribbon {
            objectName: "chop"
            visible: false
            x: -210; y: -240

            Picture { z: -1; anchors.centerIn: parent; width: 320; height: 320; source: "Effect/rays" }
        }
        Label { objectName: "fourPairWait"; visible: false; x: 170; y: -50; width: 300; size: 30; bold: true; centred: true; outlined: true; color: Theme.gold }
    }
    StartStatus {}

    // Above the hand beside it, so that its speech, result and gains are drawn over the cards.
    TLMNSeat { objectName: "seat0"; x: 12; y: 700; z: 1; marksAt: Qt.point(410, -200) }
    // The side seats speak above themselves, the top one below its cards, clear of their count and of its name.
    TLMNSeat { objectName: "seat1"; x: 1388; y: 330; pileAt: Qt.point(-96, 20); revealAt: Qt.point(-24, 50); marksAt: Qt.point(-290, -167); bubbleAt: Qt.point(204, -118); speechWidth: 326 }
    TLMNSeat { objectName: "seat2"; x: 700; y: 16; pileAt: Qt.point(216, 20); revealAt: Qt.point(100, 250); moneyAt: Qt.point(-200, 100); marksAt: Qt.point(215, 0); bubbleAt: Qt.point(208, 128); speechWidth: 300 }
    TLMNSeat { objectName: "seat3"; x: 12; y: 330; pileAt: Qt.point(220, 20); revealAt: Qt.point(260, 50); marksAt: Qt.point(260, -167); bubbleAt: Qt.point(-4, -118); speechWidth: 326 }

    Item {
        objectName: "controls"
        anchors.fill: parent

        Item { objectName: "hand"; x: 900; y: 792 }
        Touch { objectName: "handArea"; x: 224; y: 664; width: 1360; height: 236 }
        Check { objectName: "quickChoice"; x: 230; y: 578; text: "Chọn nhanh"; size: Theme.small; checked: true }
        Button { objectName: "unselect"; visible: false; x: 790; y: 574; width: 200; text: "Bỏ chọn"; size: 26 }
        Item {
            objectName: "turnButtons"
            visible: false
            x: 1006; y: 574

            Button { objectName: "pass"; width: 210; text: "Bỏ lượt" }
            Button { objectName: "play"; x: 226; width: 230; text: "Đánh"; kind: "gold" }
        }
    }
    Item { objectName: "deck"; x: 752; y: 365; width: 96; height: 130 }
}
