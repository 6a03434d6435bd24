import QtQuick
import "qrc:/ui"

Popup {
    objectName: "sandboxStore"
    visible: true
    z: Theme.layer.sheets
    title: "Cửa hàng thử nghiệm"
    closable: false
    dialogHeight: 500

    Picture { x: 16; y: 20; width: 170; height: 170; source: "🧪" }
    Label { objectName: "product"; x: 220; y: 20; width: 560; height: 60; size: Theme.large; bold: true }
    Label { x: 220; y: 90; width: 560; wraps: true; color: Theme.muted; text: "Đây là giao dịch thử. Bạn không bị trừ tiền thật." }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 24

        Button { objectName: "cancel"; text: "Hủy" }
        Button { objectName: "buy"; text: "Mua"; kind: "gold" }
    }
}
