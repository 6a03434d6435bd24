import QtQuick
import "qrc:/ui"
import "qrc:/rooms/common"

CardRoom {
    title: "Xì Tố"
    titleY: 470
    feltTint: "#b4d2ff"
    // No seat sits in the middle of the top edge.
    bannerLeft: 600; bannerWidth: 400
    rules: [[
        ["Chia bài", "Mỗi người góp 1 cược, nhận 2 lá và chọn 1 lá để lật. Lá thứ ba và thứ tư chia ngửa, lá thứ năm chia úp. Sau mỗi lá đó là một vòng tố; ai có lá ngửa mới nhất lớn nhất thì tố trước."],
        ["Vòng tố", "Chỉ người mở vòng được nhường tố. Những người sau phải tố, theo hoặc úp bỏ. Trong một vòng, ai đã bỏ tiền thì không được tố thêm. Hết 10 giây: nhường tố nếu được, không thì úp bỏ."],
        ["Mức tố", "Tố: 1 cược. Tố x2: gấp đôi mức đang tố. Tố 1/4, Tố 1/2: theo rồi tố thêm một phần tư hoặc một nửa tiền trên bàn, ít nhất 1 cược. Tố tất cả: toàn bộ tiền của bạn."],
        ["Thứ tự bài", "Thùng phá sảnh > tứ quý > cù lũ > thùng > sảnh > sám cô > thú (hai đôi) > đôi > mậu thầu. A là lá lớn nhất; A-2-3-4-5 không phải sảnh."],
        ["Bằng nhau", "So số của bộ rồi tới các lá lẻ. Vẫn bằng thì so chất của lá quyết định: cơ > rô > chuồn > bích."],
        ["Tính tiền", "Bài lớn nhất, hoặc người cuối cùng chưa úp, ăn tiền trên bàn. Ai hết tiền giữa ván chỉ ăn của mỗi nhà bằng số mình đã bỏ ra; phần còn lại dành cho bài lớn kế tiếp."]
    ]]

    StakeStatus { y: 520; silentStart: true }

    // The side seats' gains rise short of the names of the upper hands.
    // Each seat speaks where nothing else lies: the own seat left of itself, the right one under its hand, the two top
    // ones side by side along the top edge, the left one above itself.
    StudSeat { objectName: "seat0"; x: 330; y: 696; cardWidth: 116; cardStep: 84; handX: 244; handY: -104; speaksLeft: true; bubbleAt: Qt.point(-4, 38); speechWidth: 280 }
    StudSeat { objectName: "seat1"; x: 1388; y: 386; bubbleAt: Qt.point(-8, 180); speechWidth: 322 }
    StudSeat { objectName: "seat2"; x: 1150; y: 116; speaksLeft: true; bubbleAt: Qt.point(12, -112); speechWidth: 326 }
    StudSeat { objectName: "seat3"; x: 250; y: 116; bubbleAt: Qt.point(198, -112); speechWidth: 326 }
    StudSeat { objectName: "seat4"; x: 12; y: 386; bubbleAt: Qt.point(-4, -196); speechWidth: 204 }

    StudBetting { part4Text: "Tố 1/4"; part2Text: "Tố 1/2"; potY: 348 }
    Item { objectName: "deck"; x: 756; y: 456; width: 88; height: 119 }

    Well {
        objectName: "pick"
        visible: false
        x: 556; y: 464
        width: 488; height: 350
        radius: 32
        color: Theme.night
        border { width: 3; color: Theme.trim }

        Label { y: 16; width: parent.width; text: "Chọn một lá để lật"; size: 30; bold: true; centred: true; color: Theme.gold }
        Repeater {
            model: 2

            Tap {
                objectName: "pick" + index
                x: 64 + index * 200; y: 72
                width: 160; height: 216

                CardPlace { objectName: "face"; width: 160 }
            }
        }
        Bar { objectName: "pickTime"; x: 44; y: 310; width: 400 }
    }
}
