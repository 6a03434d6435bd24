// Aid for a member, from the clan's vault.
import QtQuick
import "qrc:/ui"

Popup {
    objectName: "HelpMember"
    title: "Cứu trợ thành viên"
    dialogWidth: 900
    // Without the number of times, the button comes up under the presets.
    dialogHeight: times.visible ? 700 : 600

    Fact { text: "Ngân khố"; labelName: "TxtNganKho" }
    Label { y: 70; text: "Số chip cứu trợ"; color: Theme.muted }
    Input { objectName: "TxtChipCuuTro"; y: 110; width: parent.width; digits: true; icon: "Icon/chip" }
    Row {
        objectName: "presets"
        y: 210
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20

        Button { property string amount: "1000000"; width: 190; text: "+1M" }
        Button { property string amount: "2000000"; width: 190; text: "+2M" }
        Button { property string amount: "5000000"; width: 190; text: "+5M" }
        Button { property string amount: "10000000"; width: 190; text: "+10M" }
    }
    Item {
        id: times
        objectName: "Solan"
        y: 310
        width: parent.width; height: 80

        Label { height: parent.height; text: "Số lần"; color: Theme.muted }
        Input { objectName: "txtSolan"; x: 200; width: 240; digits: true }
    }
    Button {
        objectName: "CuuTroClick"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 320
        text: "Cứu trợ"
        kind: "gold"
    }
}
