import QtQuick
import "qrc:/ui"

MessageBox {
    id: box

    property bool asks: false

    objectName: "presentAlert"
    closable: false

    Button { objectName: "ok"; visible: !box.asks; text: "Đồng Ý"; kind: "gold" }
    Button { objectName: "cancel"; visible: box.asks; text: "Hủy" }
    Button { objectName: "give"; visible: box.asks; text: "Tặng"; kind: "gold" }
}
