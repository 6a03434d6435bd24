// Blocks the screen while a card is being charged.
import QtQuick
import "qrc:/ui"

Item {
    objectName: "processing"
    anchors.fill: parent
    visible: false
    z: 80

    Cover {}
    Panel {
        anchors.centerIn: parent
        width: 560; height: 240

        Spinner { x: 232; y: 36 }
        Label { y: 156; width: parent.width; centred: true; text: "Đang xử lý giao dịch…" }
    }
}
