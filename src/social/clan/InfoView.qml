// The clan at a glance, its rule and notice, the aid and contribution logs, and the contribution form.
import QtQuick
import "qrc:/ui"

Item {
    id: view

    Well {
        id: card
        width: 470; height: parent.height

        Picture { x: 75; y: -10; width: 320; height: 320; source: "Effect/rays"; opacity: 0.35 }
        Picture { objectName: "AvatarBang"; x: 150; y: 30; width: 170; height: 170; round: true; source: "🏯" }
        Picture { objectName: "AvatarTrophy"; x: 310; y: 150; width: 72; height: 72; source: "🏆" }
        Label { objectName: "TxtTenBang"; x: 20; y: 210; width: 430; height: 52; size: Theme.large; bold: true; centred: true; color: Theme.gold }
        Column {
            x: 28; y: 276
            width: 414

            Fact { text: "Bang chủ"; labelName: "TxtBangChu" }
            Item {
                objectName: "BANGPHO"
                width: parent.width; height: second.visible ? 104 : 52

                Fact { text: "Bang phó"; labelName: "TxtBangPho" }
                Fact { id: second; y: 52; text: ""; labelName: "TxtBangPho2"; visible: value !== "" }
            }
            Fact { text: "Thành viên"; labelName: "TxtThanhVien" }
            Fact { text: "Ngân khố"; labelName: "TxtChip" }
            Fact { text: "Gem"; labelName: "TxtGem" }
        }
    }
    Item {
        x: card.width + 28
        width: parent.width - x; height: parent.height

        Well {
            width: parent.width; height: 128

            Picture { x: 24; y: 32; width: 64; height: 64; source: "📜" }
            Label { x: 108; y: 12; text: "Thông báo"; size: Theme.small; color: Theme.muted }
            Label { objectName: "TxtThongBaoNgan"; x: 108; y: 52; width: parent.width - 132; height: 56; size: 30 }
        }
        Grid {
            y: 156
            columns: 2
            spacing: 20

            Button { objectName: "ShowNoiQuy"; width: 400; text: "Nội quy"; icon: "📖" }
            Button { objectName: "ShowThongBao"; width: 400; text: "Thông báo"; icon: "📢" }
            Button { objectName: "BtnLichSuCuuTro"; width: 400; text: "Lịch sử"; icon: "🗓️"; visible: false }
            Button { objectName: "BtnXinCuuTro"; width: 400; text: "Xin cứu trợ"; icon: "🆘"; kind: "green"; visible: false }
        }
        Button {
            objectName: "BtnQuyenGop"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 420
            text: "Quyên góp"
            icon: "Icon/chip"
            kind: "gold"
        }

        // The rule, the notice and the logs are made when one of them is first opened.
        Later {
            objectName: "panels"
            visible: made
            anchors.fill: parent

            sourceComponent: Item {
                Panel {
                    objectName: "noiquy"
                    visible: false
                    anchors.fill: parent

                    Label { x: 28; y: 16; text: "Nội quy bang"; size: Theme.large; bold: true; color: Theme.gold }
                    Input { objectName: "InputNoiQuy"; x: 28; y: 76; width: parent.width - 56; height: parent.height - 200; wraps: true; placeholder: "Chưa có nội quy" }
                    Button { objectName: "BtnCapNhatNoiQuy"; x: 28; y: parent.height - 104; width: 320; text: "Cập nhật"; kind: "green" }
                    IconButton { objectName: "closeRule"; x: parent.width - 100; y: 12; icon: "Icon/close" }
                }
                Panel {
                    objectName: "thongbao"
                    visible: false
                    anchors.fill: parent

                    Label { x: 28; y: 16; text: "Thông báo của bang"; size: Theme.large; bold: true; color: Theme.gold }
                    Input { objectName: "InputThongBao"; x: 28; y: 76; width: parent.width - 56; height: parent.height - 200; wraps: true; placeholder: "Chưa có thông báo" }
                    Button { objectName: "BtnCapNhatThongBao"; x: 28; y: parent.height - 104; width: 320; text: "Cập nhật"; kind: "green" }
                    IconButton { objectName: "closeNotice"; x: parent.width - 100; y: 12; icon: "Icon/close" }
                }
                Panel {
                    objectName: "lichsucuutro"
                    visible: false
                    anchors.fill: parent

                    Label { objectName: "txtTitle"; x: 28; y: 16; text: "LỊCH SỬ CỨU TRỢ"; size: Theme.large; bold: true; color: Theme.gold }
                    IconButton { objectName: "closeLogs"; x: parent.width - 100; y: 12; icon: "Icon/close" }
                    Row {
                        x: 28; y: 84
                        spacing: 12

                        Tab { objectName: "tabCuuTro"; width: 220; text: "Cứu trợ"; checked: true; silent: true }
                        Tab { objectName: "tabDongGop"; width: 220; text: "Đóng góp"; silent: true }
                    }
                    Row {
                        x: 28; y: 176
                        width: parent.width - 56

                        Label { width: 190; text: "Người gửi"; size: Theme.small; color: Theme.muted }
                        Item {
                            width: 190; height: 30

                            Label { objectName: "txtCuutro"; width: 190; text: "Người nhận"; size: Theme.small; color: Theme.muted }
                            Label { objectName: "txtDongGop"; width: 190; text: ""; size: Theme.small; color: Theme.muted; visible: false }
                        }
                        Label { width: 120; text: "Chip"; size: Theme.small; color: Theme.muted }
                        Label { width: 200; text: "Thời gian"; size: Theme.small; color: Theme.muted }
                    }
                    List {
                        id: logs
                        objectName: "ContainerLichsu"
                        x: 28; y: 216
                        width: parent.width - 56; height: parent.height - 326

                        row: Item {
                            width: logs.rowWidth; height: 56

                            Label { objectName: "TxtChucVu"; width: 180; height: parent.height; size: Theme.small; bold: true }
                            Label { objectName: "TxtUserCuuTro"; x: 190; width: 180; height: parent.height; size: Theme.small }
                            Label { objectName: "TxtChip"; x: 380; width: 110; height: parent.height; size: Theme.small; color: Theme.gold }
                            Label { objectName: "TxtDate"; x: 500; width: parent.width - 500; height: parent.height; size: Theme.small; color: Theme.muted }
                        }
                    }
                    Row {
                        anchors { bottom: parent.bottom; bottomMargin: 18; horizontalCenter: parent.horizontalCenter }
                        spacing: 24

                        Button { objectName: "BackDay"; width: 260; text: "Ngày trước"; size: 26 }
                        Button { objectName: "NextDay"; width: 260; text: "Ngày sau"; size: 26 }
                    }
                }
            }
        }
    }
    // The contribution form is made when first opened.
    Item { objectName: "contribution"; anchors.fill: parent }
}
