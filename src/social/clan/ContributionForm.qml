// The contribution of chips to the clan's vault.
import QtQuick
import "qrc:/ui"

Popup {
    objectName: "ViewQuyenGop"
    title: "Quyên góp cho bang"
    dialogWidth: 900
    dialogHeight: 560

    Well {
        width: parent.width; height: 100

        Picture { x: 24; y: 18; width: 64; height: 64; source: "Icon/chip" }
        Label { objectName: "TxtChipQuyenGop"; x: 108; width: parent.width - 132; height: parent.height; size: Theme.title; bold: true; color: Theme.gold }
    }
    Label { y: 120; width: parent.width; text: "Chọn số chip muốn đóng góp vào ngân khố"; centred: true; color: Theme.muted }
    Row {
        objectName: "presets"
        y: 172
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20

        Button { property string amount: "1000000"; width: 190; text: "+1M" }
        Button { property string amount: "5000000"; width: 190; text: "+5M" }
        Button { property string amount: "10000000"; width: 190; text: "+10M" }
        Button { property string amount: "50000000"; width: 190; text: "+50M" }
    }
    Button {
        objectName: "QuyenGop"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 320
        text: "Quyên góp"
        kind: "gold"
    }
}
