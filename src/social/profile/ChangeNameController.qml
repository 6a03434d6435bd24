import QtQuick
import "qrc:/ui"

Popup {
    objectName: "renaming"
    title: "Đổi tên"
    dialogWidth: 1040
    dialogHeight: 630

    Picture { x: 20; y: 40; width: 210; height: 210; source: "📝" }
    Column {
        x: 276
        width: 700
        spacing: 12

        Label { text: "Tên hiện tại"; color: Theme.muted }
        Input { objectName: "oldName"; width: parent.width; icon: "Icon/user"; readOnly: true; opacity: 0.7 }
        Label { topPadding: 12; text: "Tên mới"; color: Theme.muted }
        Input { objectName: "newName"; width: parent.width; icon: "Icon/edit"; placeholder: "Từ 6 đến 19 chữ cái" }
    }
    Label { objectName: "fee"; y: 312; width: parent.width; height: 60; size: 32; centred: true }
    Button {
        objectName: "confirm"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 320
        text: "Đổi tên"
        kind: "gold"
    }
}
