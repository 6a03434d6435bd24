import QtQuick
import "qrc:/ui"

Popup {
    id: panel

    property bool isSkin: false

    objectName: "buyPanel"
    title: "Mua vật phẩm"
    dialogWidth: 1100
    dialogHeight: 660

    Well {
        width: 360; height: 400

        Picture { anchors.centerIn: parent; width: 350; height: 350; source: "Effect/rays" }
        Picture { objectName: "picture"; visible: !panel.isSkin; anchors.centerIn: parent; width: 240; height: 240 }
        Picture { objectName: "figure"; visible: panel.isSkin; anchors.centerIn: parent; width: 240; height: 240 }
    }
    Column {
        x: 392
        width: parent.width - x

        Label { objectName: "name"; width: parent.width; height: 60; size: Theme.title; bold: true }
        Label { objectName: "description"; width: parent.width; height: panel.isSkin ? 300 : 184; wraps: true; lineHeight: 1.2 }
        Fact { visible: !panel.isSkin; text: "Level"; value: "1" }
        Fact { visible: !panel.isSkin; text: "Điểm tài sản"; labelName: "points" }
        Fact { visible: !panel.isSkin; text: "Doanh thu mỗi ngày"; labelName: "revenue" }
    }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 24

        Button { objectName: "chips"; width: 320; icon: "Icon/chip"; kind: "green" }
        Button { objectName: "gems"; width: 320; icon: "💎"; kind: "gold" }
    }
}
