import QtQuick
import "qrc:/ui"

Popup {
    id: panel

    property bool repairing: false

    objectName: "upgradePanel"
    title: repairing ? "Sửa chữa" : "Nâng cấp"
    dialogWidth: 1100
    dialogHeight: 620

    Well {
        width: 360; height: 360

        Picture { anchors.centerIn: parent; width: 350; height: 350; source: "Effect/rays" }
        Picture { objectName: "picture"; anchors.centerIn: parent; width: 230; height: 230 }
        Picture { x: 266; y: 14; width: 80; height: 80; source: panel.repairing ? "🔧" : "⬆️" }
    }
    Column {
        x: 392
        width: parent.width - x

        Label { objectName: "name"; width: parent.width; height: 70; size: Theme.title; bold: true }
        Fact { text: panel.repairing ? "Level" : "Lên level"; labelName: "level" }
        Fact { text: "Điểm tài sản"; labelName: "points" }
        Fact { text: "Doanh thu mỗi ngày"; labelName: "revenue" }
        Label { objectName: "healthLine"; visible: !panel.repairing; width: parent.width; height: 110; wraps: true; color: Theme.good }
        Fact { visible: panel.repairing; text: "Máu còn lại"; value: Math.floor(health.fill * 100) + "%" }
        Bar { id: health; objectName: "health"; visible: panel.repairing; width: parent.width; height: 28; colour: Theme.error }
    }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }

        Button { objectName: "gems"; visible: !panel.repairing; width: 340; icon: "💎"; kind: "gold" }
        Button { objectName: "chips"; visible: panel.repairing; width: 340; icon: "Icon/chip"; kind: "green" }
    }
}
