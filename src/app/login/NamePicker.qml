import QtQuick
import "qrc:/ui"

Panel {
    readonly property bool ownsParts: true

    visible: false

    Label { x: 32; y: 16; height: 72; text: "Chọn tên hiển thị"; size: Theme.title; bold: true; color: Theme.gold }
    IconButton { objectName: "close"; x: parent.width - 92; y: 12; icon: "Icon/close"; fill: Theme.red; silent: true }
    Input { objectName: "name"; x: 32; y: 116; width: 510; icon: "Icon/user"; placeholder: "Tên hiển thị" }
    Button { objectName: "confirmName"; x: 559; y: 116; text: "Xác nhận"; kind: "gold"; silent: true }
    Item {
        objectName: "suggestions"
        x: 32; y: 212

        Label { objectName: "availability"; width: 767; height: 96; wraps: true; centred: true }
        Grid {
            objectName: "names"
            y: 108
            columns: 3
            spacing: 14

            Repeater { model: 6; Button { width: 246; size: Theme.small; silent: true } }
        }
    }
}
