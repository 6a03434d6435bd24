import QtQuick
import "qrc:/ui"

MessageBox {
    objectName: "confirm"
    closable: false
    z: 90

    Button { objectName: "no"; text: "Hủy" }
    Button { objectName: "yes"; text: "Đồng Ý"; kind: "gold" }
}
