// The clans of the server in one of two rankings, each with a join button.
import QtQuick
import "qrc:/ui"

Item {
    anchors.centerIn: parent
    width: 1600
    height: 900

    Popup {
        objectName: "clanList"
        visible: true
        title: "Danh sách bang hội"
        dialogWidth: 1380
        dialogHeight: 860

        Row {
            spacing: 12

            Tab { objectName: "TogglePhuBang"; width: 300; text: "Bang giàu nhất"; checked: true }
            Tab { objectName: "ToggleDaiBang"; width: 300; text: "Bang đông nhất" }
        }
        Row {
            x: 24; y: 96
            width: parent.width - 48; height: 40

            Label { width: 540; text: "Bang"; size: Theme.small; color: Theme.muted }
            Label { width: 300; text: "Bang chủ"; size: Theme.small; color: Theme.muted }
            Label { width: 150; text: "Ngân khố"; size: Theme.small; color: Theme.muted }
            Label { width: 150; text: "Thành viên"; size: Theme.small; color: Theme.muted }
        }
        List {
            id: clans
            objectName: "container"
            y: 144
            width: parent.width; height: parent.height - 144
            emptyText: "Chưa có bang nào"

            row: Well {
                width: clans.rowWidth; height: 104

                Picture { objectName: "AvatarBang"; x: 16; y: 12; width: 80; height: 80; round: true; source: "🏯" }
                Picture { objectName: "AvatarTrophy"; x: 76; y: 56; width: 44; height: 44; source: "🏆" }
                Label { objectName: "TxtTenBang"; x: 134; width: 420; height: parent.height; bold: true; color: Theme.gold }
                Label { objectName: "TxtBangChu"; x: 564; width: 290; height: parent.height }
                Label { objectName: "TxtNganKho"; x: 864; width: 140; height: parent.height; color: Theme.gold }
                Label { objectName: "TxtThanhvien"; x: 1014; width: 100; height: parent.height; color: Theme.muted }
                Button { objectName: "BtnThamGia"; x: parent.width - 196; y: 12; width: 180; text: "Tham gia"; kind: "green"; size: 26 }
            }
        }
    }
}
