import QtQuick
import "qrc:/ui"

Popup {
    id: confirmation

    // Whether sending is quiet too.
    property bool quiet: false

    objectName: "cardConfirmation"
    z: 70
    title: "Xác nhận mệnh giá"
    closable: false
    dialogHeight: 500

    Label { width: parent.width; height: 50; centred: true; text: "Bạn đang nạp thẻ có mệnh giá" }
    Label { objectName: "price"; y: 56; width: parent.width; height: 100; size: 72; bold: true; centred: true; color: Theme.gold }
    Label { y: 170; width: parent.width; height: 60; centred: true; color: Theme.muted; text: "Hãy kiểm tra đúng mệnh giá in trên thẻ." }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 24

        Button { objectName: "back"; text: "Quay lại"; silent: true }
        Button { objectName: "send"; text: "Đồng Ý"; kind: "gold"; silent: confirmation.quiet }
    }
}
