// The clan's members, or those who ask for aid, with a menu of what a leader may do to each.
import QtQuick
import "qrc:/ui"

Item {
    Row {
        x: 24
        width: parent.width - 48; height: 40

        Label { width: 240; text: "Chức vụ"; size: Theme.small; color: Theme.muted }
        Label { width: 440; text: "Tên"; size: Theme.small; color: Theme.muted }
        Label { width: 180; text: "VIP"; size: Theme.small; color: Theme.muted }
        Label { width: 220; text: "Đóng góp"; size: Theme.small; color: Theme.muted }
    }
    List {
        id: members
        objectName: "container"
        y: 48
        width: parent.width; height: parent.height - 48
        emptyText: "Chưa có thành viên nào"

        row: Item {
            width: members.rowWidth; height: 92

            Tap {
                objectName: "ItemThanhVienBangHoi"
                anchors.fill: parent
                pressedScale: 0.99

                Well { anchors.fill: parent }
                Label { objectName: "txtChucvu"; x: 24; width: 220; height: parent.height; bold: true; color: Theme.gold }
                Label { objectName: "txtTen"; x: 264; width: 420; height: parent.height; bold: true }
                Label { objectName: "txtVip"; x: 704; width: 160; height: parent.height; color: Theme.muted }
                Label { objectName: "txtDongGop"; x: 884; width: 200; height: parent.height; color: Theme.gold }
            }
            Button { objectName: "BtnTuChoi"; x: parent.width - 196; y: 6; width: 180; text: "Từ chối"; kind: "red"; size: 26; visible: false }
        }
    }
    Cover { objectName: "BgAlpha"; visible: false }
    Panel {
        objectName: "ActionList"
        visible: false
        anchors.centerIn: parent
        width: 460; height: actions.height + 60

        Column {
            id: actions
            x: 30; y: 30
            spacing: 14

            Button { objectName: "BtnNangCap"; width: 400; text: "Thăng chức"; icon: "⬆️" }
            Button { objectName: "BtnGiangCap"; width: 400; text: "Giáng chức"; icon: "⬇️" }
            Button { objectName: "BtnKickMember"; width: 400; text: "Đuổi khỏi bang"; kind: "red" }
            Button { objectName: "BtnHelpMember"; width: 400; text: "Cứu trợ"; icon: "🆘"; kind: "green" }
            Button { objectName: "BtnXemTaiSan"; width: 400; text: "Xem tài sản"; icon: "🏠" }
        }
    }
    Popup {
        objectName: "HelpMember"
        title: "Cứu trợ thành viên"
        dialogWidth: 900
        dialogHeight: 700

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
    // A member's estate is made when first looked at.
    Item { objectName: "estate"; anchors.fill: parent }
}
