// The safe box, for a host to place. It needs about 1100 × 560.
import QtQuick
import "qrc:/ui"
import "qrc:/shop"

Item {
    objectName: "safeBox"
    visible: false

    component Page: Column { visible: false; y: 100; width: parent.width; spacing: 16 }
    component Secret: Input { width: parent.width; icon: "Icon/key"; password: true; digits: true }
    component Amount: Input { objectName: "amount"; width: parent.width; icon: "Icon/chip"; digits: true }

    Showcase {
        width: 400; height: parent.height
        source: "Money/safe"
        colour: "#1a8f8a"
        pictureCentre: 170
        pictureSize: 260

        Column {
            x: 24; y: 330
            width: 352

            Fact { text: "Trong két"; labelName: "inBox" }
            Fact { text: "Đang có"; labelName: "inHand" }
            Label { objectName: "turns"; width: parent.width; height: 100; size: Theme.small; wraps: true; centred: true }
        }
    }
    Item {
        anchors { fill: parent; leftMargin: 430 }

        Row {
            id: tabs
            visible: false
            width: parent.width
            spacing: 12

            Tab { objectName: "depositTab"; width: tabs.width / 2 - 6; text: "Gửi chip"; clicks: true }
            Tab { objectName: "withdrawTab"; width: tabs.width / 2 - 6; text: "Rút chip"; clicks: true }
        }
        Page {
            objectName: "secretPage"
            y: 0
            spacing: 24

            Label { width: parent.width; height: 110; text: "Tạo mật khẩu 4 chữ số để bảo vệ két."; wraps: true; centred: true }
            Secret { objectName: "newSecret"; placeholder: "Mật khẩu két" }
            Secret { objectName: "repeatedSecret"; placeholder: "Xác nhận mật khẩu" }
            Input { objectName: "email"; width: parent.width; placeholder: "Email để lấy lại mật khẩu"; icon: "Icon/mail" }
            Button { objectName: "create"; x: (parent.width - width) / 2; width: 340; height: 92; text: "Tạo két"; kind: "gold" }
        }
        Page {
            objectName: "depositPage"

            Amount { placeholder: "Số chip muốn gửi" }
            AmountButtons { width: parent.width + 14; height: 90 }
            Label { width: parent.width; height: 120; text: "Chip trong két không bị dùng khi chơi. Bạn cần mật khẩu két để rút ra."; wraps: true; centred: true; color: Theme.muted }
            Row {
                x: (parent.width - width) / 2
                spacing: 20

                Button { objectName: "clear"; width: 300; height: 92; text: "Hủy" }
                Button { objectName: "deposit"; width: 300; height: 92; text: "Gửi vào két"; kind: "gold" }
            }
        }
        Page {
            objectName: "withdrawPage"

            Amount { placeholder: "Số chip muốn rút" }
            AmountButtons { width: parent.width + 14; height: 90 }
            Item { width: parent.width; height: 120; Secret { objectName: "secret"; placeholder: "Mật khẩu két" } }
            Row {
                x: (parent.width - width) / 2
                spacing: 20

                Button { objectName: "forgot"; width: 300; height: 92; text: "Quên mật khẩu" }
                Button { objectName: "withdraw"; width: 300; height: 92; text: "Rút chip"; kind: "gold" }
            }
        }
    }
}
