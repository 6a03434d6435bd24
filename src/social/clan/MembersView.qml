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
    // The menu is made when first opened.
    Later {
        objectName: "memberMenu"
        visible: made
        anchors.fill: parent

        sourceComponent: Item {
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
        }
    }
    // The aid form is made when first opened.
    Item { objectName: "aid"; anchors.fill: parent }
    // A member's estate is made when first looked at.
    Item { objectName: "estate"; anchors.fill: parent }
}
