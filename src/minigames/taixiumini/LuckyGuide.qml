// The rules of a quick dice game.
import QtQuick
import "qrc:/ui"

Popup {
    // Tài and Xỉu; otherwise Chẵn and Lẻ.
    property bool bigSmall: true

    objectName: "guide"
    title: "Luật chơi"
    dialogWidth: 1100; dialogHeight: 620

    Label {
        anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
        wraps: true
        size: 30
        lineHeight: 1.5
        text: [bigSmall ? "🎲 Tổng ba xí ngầu từ 11 đến 18 là TÀI, từ 3 đến 10 là XỈU." : "🎲 Đoán tổng ba xí ngầu là CHẴN hay LẺ.",
               "🎯 Ba mặt giống nhau vẫn tính theo tổng.",
               "👆 Chọn một cửa, chạm các chip để cộng tiền, rồi bấm Đặt cược trước khi hết giờ.",
               "💰 Mỗi lần cược ít nhất 1.000 chip, mỗi bên tối đa 10.000M.",
               "🤝 Cuối phiên hai cửa được cân kèo; phần không cân được sẽ trả lại.",
               "🥣 Bật Nặn để tự tay kéo bát ra xem kết quả."].join("\n")
    }
}
