import QtQuick
import "qrc:/ui"

Popup {
    objectName: "referral"
    closesSilently: true
    title: "Mã giới thiệu"
    dialogWidth: 1040
    dialogHeight: 570

    Picture { x: 10; y: 40; width: 230; height: 230; source: "🤝" }
    Column {
        x: 276
        width: 700
        spacing: 12

        Label { text: "Mã của bạn, hãy gửi cho bạn bè"; color: Theme.muted }
        Input { objectName: "ownCode"; width: parent.width; icon: "Icon/user"; readOnly: true }
        Label { topPadding: 12; text: "Mã của người đã giới thiệu bạn"; color: Theme.muted }
        Input { objectName: "friendCode"; width: parent.width; icon: "Icon/invite"; placeholder: "Nhập mã để nhận quà"; readOnly: !send.visible }
    }
    Button {
        id: send
        objectName: "send"
        silent: true
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 320
        text: "Nhận quà"
        kind: "gold"
    }
}
