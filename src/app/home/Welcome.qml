// Greets a player on the first visit.
import QtQuick
import "qrc:/ui"

Popup {
    objectName: "welcome"
    visible: true
    title: "Chào mừng bạn!"
    dialogWidth: 960
    dialogHeight: 520

    Picture { x: 8; y: 0; width: 280; height: 280; source: "Logo/emblem" }
    Label {
        x: 320; width: 560; height: 270
        wraps: true
        lineHeight: 1.2
        text: "Chọn một trò chơi để bắt đầu.\n\nChạm vào ảnh đại diện để điền email và số điện thoại: bạn sẽ cần đến chúng khi quên mật khẩu."
    }
    Button { objectName: "ok"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } text: "Bắt đầu"; kind: "gold" }
}
