import QtQuick
import "qrc:/ui"

Item {
    readonly property bool ownsParts: true

    objectName: "alert"
    anchors.centerIn: parent
    width: 1600
    height: 900
    z: 100

    // Made when first shown.
    Later {
        objectName: "messages"
        visible: made
        anchors.fill: parent

        sourceComponent: MessageBox {
            objectName: "message"
            closable: false

            Button { objectName: "ok"; text: "Đồng Ý"; kind: "gold" }
        }
    }
    Panel {
        objectName: "toast"
        visible: false
        width: line.width + 80; height: 84
        radius: 42

        Label { id: line; objectName: "text"; anchors.centerIn: parent; width: Math.min(implicitWidth, 1400); size: 32 }
    }
}
