import QtQuick
import "qrc:/ui"
import "qrc:/rooms/common"

CardRoom {
    title: "LIÊNG"
    titleY: 478
    feltTint: "#ffc8a8"
    rules: [[
        ["Chia bài", "Mỗi người góp 1 cược và nhận 3 lá úp. Chỉ có một vòng tố; người thắng ván trước được tố đầu tiên."],
        ["Vòng tố", "Chỉ người mở vòng được nhường tố. Những người sau phải tố, theo hoặc úp bỏ, cho tới khi mọi người bỏ tiền bằng nhau. Hết 10 giây: nhường tố nếu được, không thì úp bỏ."],
        ["Mức tố", "Tố: 1 cược. Tố x2, x4, x8: nâng mức đang tố lên 2, 4 hoặc 8 lần. Tố tất cả: toàn bộ tiền của bạn."],
        ["Tính tiền", "Bài lớn nhất, hoặc người cuối cùng chưa úp, ăn tiền trên bàn. Ai hết tiền giữa ván chỉ ăn của mỗi nhà bằng số mình đã bỏ ra."]
    ], [
        ["Thứ tự bài", "Sáp (3 lá cùng số, A lớn nhất) > Liêng (3 lá liên tiếp, từ A-2-3 tới Q-K-A) > Ảnh (3 lá đều là J, Q, K) > Điểm."],
        ["Điểm", "Cộng 3 lá và lấy hàng đơn vị: A là 1; 10, J, Q, K là 0. Lớn nhất là 9 điểm."],
        ["Bằng nhau", "Hai liêng như nhau thì so chất của lá cuối. Ảnh và điểm thì so lá có chất lớn nhất, cùng chất thì so số (A lớn nhất). Rô > cơ > chuồn > bích."]
    ]]

    StakeStatus { y: 526; silentStart: true }

    // The upper side seats sit in from the corners, clear of the experience gained as it swells at the top left; their
    // hands lie low enough for their moves to show over them well apart from the top seat's, right of its avatar.
    // Each seat speaks where nothing else lies: the upper side ones outside themselves, the top one along the top
    // edge, the lower side ones under their plate or hand, the own seat left of itself.
    StudSeat { objectName: "seat0"; x: 370; y: 696; cardCount: 3; cardWidth: 124; cardStep: 112; handX: 256; handY: -104; speaksLeft: true; bubbleAt: Qt.point(-4, 38); speechWidth: 280 }
    StudSeat { objectName: "seat1"; x: 1388; y: 390; cardCount: 3; bubbleAt: Qt.point(-8, 180); speechWidth: 322 }
    StudSeat { objectName: "seat2"; x: 1160; y: 130; cardCount: 3; handY: 96; speaksLeft: false; bubbleAt: Qt.point(206, 68); speechWidth: 198 }
    StudSeat { objectName: "seat3"; x: 700; y: 14; cardCount: 3; handX: -6; handY: 196; moneyAt: Qt.point(194, 46); speaksLeft: true; bubbleAt: Qt.point(-4, -8); speechWidth: 220 }
    StudSeat { objectName: "seat4"; x: 240; y: 130; cardCount: 3; handY: 96; speaksLeft: true; bubbleAt: Qt.point(-4, -18); speechWidth: 200 }
    StudSeat { objectName: "seat5"; x: 12; y: 390; cardCount: 3; bubbleAt: Qt.point(-4, 196); speechWidth: 300 }

    StudBetting { part4Text: "Tố x4"; part2Text: "Tố x8"; potY: 366 }
    Item { objectName: "deck"; x: 756; y: 468; width: 88; height: 119 }
}
