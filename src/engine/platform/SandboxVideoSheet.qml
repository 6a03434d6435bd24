import QtQuick
import "qrc:/ui"

Popup {
    objectName: "sandboxVideo"
    visible: true
    z: Theme.layer.sheets
    title: "Video thử nghiệm"
    closable: false
    dialogWidth: 1000
    dialogHeight: 700

    Rectangle {
        width: parent.width; height: 440
        radius: 20
        color: "black"

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 60; width: 200; height: 200; source: "🎬" }
        Label { y: 290; width: parent.width; text: "Đây là bản thử: không có quảng cáo thật nào được phát."; centred: true }
        Label { objectName: "placement"; y: 340; width: parent.width; size: Theme.small; centred: true; color: Theme.muted }
    }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 24

        Button { objectName: "cancel"; width: 280; text: "Không có video" }
        Button { objectName: "skip"; width: 280; text: "Bỏ qua" }
        Button { objectName: "finish"; width: 280; text: "Xem hết"; kind: "gold" }
    }
}
