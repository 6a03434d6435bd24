import QtQuick
import "qrc:/ui"
import "qrc:/shop"

Popup {
    objectName: "giftCodeForm"
    title: "Mã quà tặng"
    dialogWidth: 1040
    dialogHeight: 540

    Showcase { width: 380; height: parent.height; source: "🎁"; colour: "#6a4fd0" }
    Column {
        x: 416
        width: 560
        spacing: 22

        Label { width: parent.width; height: 88; text: "Nhập mã từ sự kiện để nhận chip và vòng quay đặc biệt."; wraps: true }
        Input { objectName: "code"; width: parent.width; placeholder: "Mã quà tặng"; icon: "Icon/key" }
        Fact { text: "Chip của bạn"; labelName: "balance" }
        Button { objectName: "redeem"; x: 120; width: 320; height: 92; text: "Nhận quà"; kind: "gold" }
    }
}
