import QtQuick
import "qrc:/ui"

Popup {
    objectName: "joinRoom"
    dialogWidth: 760
    dialogHeight: 510

    Column {
        x: 8; width: parent.width - 16

        Fact { labelName: "host"; text: "Chủ bàn" }
        Fact { labelName: "bet"; text: "Mức cược" }
    }
    Input { objectName: "password"; y: 128; width: parent.width; icon: "Icon/lock"; placeholder: "Mật khẩu bàn"; password: true }
    Label { objectName: "error"; y: 216; width: parent.width; height: 56; centred: true; color: Theme.error }
    Button { objectName: "ok"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } text: "Vào bàn"; kind: "gold" }
}
