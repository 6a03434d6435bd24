import QtQuick
import "qrc:/ui"
import "qrc:/core/ui"

Item {
    objectName: "forgotten"
    anchors.fill: parent

    Popup {
        objectName: "form"
        title: "Quên mật khẩu?"
        dialogHeight: 480

        Label { width: parent.width; text: "Nhập email của tài khoản để lấy lại mật khẩu."; centred: true; color: Theme.muted }
        Input { objectName: "email"; y: 64; width: parent.width; icon: "Icon/mail"; placeholder: "Địa chỉ email" }
        Label { objectName: "error"; y: 156; width: parent.width; height: 64; centred: true; color: Theme.error }
        Button { objectName: "send"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } text: "Gửi"; kind: "gold" }
    }
    PopupAlertManager {}
}
