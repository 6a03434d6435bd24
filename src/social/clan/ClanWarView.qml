// Clan war ("bang chiến"): the current challenge, choosing a clan, a game, a stake and a fighter, and the history.
import QtQuick
import "qrc:/ui"

Item {
    id: war

    objectName: "ViewBangChien"
    anchors.fill: parent

    Well {
        id: status
        width: parent.width; height: 260

        Picture { x: 28; y: 28; width: 110; height: 110; source: "⚔️" }
        Label { objectName: "TxtTitleStatus"; x: 164; y: 16; width: parent.width - 190; height: 140; wraps: true; verticalAlignment: Text.AlignTop; size: 26 }
        Item {
            objectName: "TxtCountDown"
            visible: false
            x: 28; y: 150
            width: 110; height: 60

            Label { objectName: "time"; anchors.fill: parent; size: Theme.large; bold: true; centred: true; color: Theme.gold }
        }
        Row {
            x: 164; y: 164
            spacing: 20

            Item {
                objectName: "PopupConfirm"
                visible: false
                width: confirm.width; height: Theme.target

                Row {
                    id: confirm
                    spacing: 20

                    Button { objectName: "BtnHuy"; width: 260; text: "Hủy khiêu chiến"; kind: "red"; size: 26 }
                    Row {
                        objectName: "GroupButtonConfirm"
                        spacing: 20

                        Button { objectName: "BtnDongY"; width: 230; text: "Ứng chiến"; kind: "green"; size: 26 }
                        Button { objectName: "BtnTuChoi"; width: 230; text: "Từ chối"; kind: "red"; size: 26 }
                    }
                }
            }
            Item {
                objectName: "GroupThamChien"
                visible: false
                width: 300; height: Theme.target

                Button { objectName: "BtnThamChien"; anchors.fill: parent; text: "Tham chiến"; icon: "⚔️"; kind: "gold" }
            }
        }
    }
    Row {
        anchors { bottom: parent.bottom; right: parent.right }
        spacing: 20

        Button { objectName: "BtnThele"; width: 220; text: "Thể lệ"; icon: "📖"; size: 26 }
        Button { objectName: "BtnLichSu"; width: 220; text: "Lịch sử"; icon: "🗓️"; size: 26 }
    }
    Item {
        objectName: "ViewListBang"
        visible: false
        y: status.height + 16
        width: parent.width; height: parent.height - y - 96

        Label { width: parent.width; height: 44; text: "Chọn bang muốn khiêu chiến"; color: Theme.muted }

        List {
            id: clans
            objectName: "ContentListBang"
            anchors { fill: parent; topMargin: 52 }
            emptyText: "Chưa có bang nào để khiêu chiến"

            row: Well {
                width: clans.rowWidth; height: 92

                Picture { x: 20; y: 14; width: 64; height: 64; source: "🏯" }
                Label { objectName: "TxtTenBang"; x: 104; width: 340; height: parent.height; bold: true; color: Theme.gold }
                Label { objectName: "TxtBangChu"; x: 460; width: 300; height: parent.height }
                Label { objectName: "TxtNganKho"; x: 770; width: 140; height: parent.height; color: Theme.gold }
                Label { objectName: "TxtThanhvien"; x: 920; width: 110; height: parent.height; color: Theme.muted }
                Button { objectName: "BtnThamGia"; x: parent.width - 236; y: 6; width: 220; text: "Khiêu chiến"; kind: "red"; size: 26 }
            }
        }
    }
    Item {
        objectName: "ViewListUser"
        visible: false
        y: status.height + 16
        width: parent.width; height: parent.height - y - 96

        Label { width: parent.width; height: 44; text: "Chọn người ra trận"; color: Theme.muted }

        List {
            id: fighters
            objectName: "ContentListUser"
            anchors { fill: parent; topMargin: 52 }
            emptyText: "Chưa có thành viên nào"

            row: Well {
                width: fighters.rowWidth; height: 92

                Picture { x: 20; y: 14; width: 64; height: 64; source: "🥷" }
                Label { objectName: "TxtName"; x: 104; width: 500; height: parent.height; bold: true }
                Label { objectName: "TxtChip"; x: 620; width: 200; height: parent.height; color: Theme.gold }
                Button { objectName: "choose"; x: parent.width - 236; y: 6; width: 220; text: "Chọn"; kind: "green"; size: 26 }
            }
        }
    }
    Popup {
        objectName: "PopupListGame"
        title: "Chọn mức cược và trò chơi"
        dialogWidth: 1200
        dialogHeight: 700

        Well {
            width: parent.width; height: 100

            Picture { x: 24; y: 18; width: 64; height: 64; source: "Icon/chip" }
            Label { objectName: "TxtChipKhieuChien"; x: 108; width: parent.width - 132; height: parent.height; size: Theme.title; bold: true; color: Theme.gold }
        }
        Row {
            objectName: "stakes"
            y: 116
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20

            Button { property string amount: "100000000"; width: 240; text: "+100M" }
            Button { property string amount: "500000000"; width: 240; text: "+500M" }
            Button { property string amount: "1000000000"; width: 240; text: "+1B" }
            Button { property string amount: "5000000000"; width: 240; text: "+5B" }
        }
        Label { y: 210; width: parent.width; text: "Chọn trò chơi để thách đấu"; centred: true; color: Theme.muted }
        Flow {
            y: 256
            width: parent.width
            spacing: 16

            component Game: Button { width: 360; kind: "green"; visible: false }

            Game { objectName: "XITO"; text: "Xì tố" }
            Game { objectName: "MAUBINH"; text: "Mậu binh" }
            Game { objectName: "PHOM"; text: "Phỏm" }
            Game { objectName: "TLMN"; text: "Tiến lên miền Nam" }
            Game { objectName: "TLDL"; text: "Tiến lên đếm lá" }
            Game { objectName: "BAICAO"; text: "Ba cây" }
            Game { objectName: "LIENG"; text: "Liêng" }
        }
    }
    Popup {
        objectName: "PanelThele"
        title: "Thể lệ bang chiến"
        dialogWidth: 1100
        dialogHeight: 680

        Flickable {
            anchors.fill: parent
            contentHeight: rules.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Label {
                id: rules
                width: parent.width
                wraps: true
                lineHeight: 1.25
                text: "• Bang chủ hoặc bang phó chọn một bang khác, một trò chơi, mức cược (tối thiểu 1B) và một thành viên ra thi đấu.\n" +
                      "• Bang được khiêu chiến có thể ứng chiến và chọn người của mình, hoặc từ chối. Bang khiêu chiến có thể hủy khi chưa có trả lời.\n" +
                      "• Sau khi ứng chiến, hai người được chọn phải vào bàn trước khi hết giờ; ai không vào sẽ bị xử thua.\n" +
                      "• Người chơi rời bàn giữa trận có một khoảng thời gian để vào lại, nếu không người còn lại thắng cuộc.\n" +
                      "• Bang thắng nhận mức cược từ ngân khố của bang thua."
            }
        }
    }
    Popup {
        objectName: "PanelLichSu"
        title: "Lịch sử bang chiến"
        dialogWidth: 1300
        // As tall as its heads and rows, up to 690; an empty list keeps room to say so.
        dialogHeight: 196 + Math.min(494, Math.max(320, history.rowsHeight))

        // Over the rows' own columns; an empty list says so alone.
        Row {
            visible: !history.empty
            x: 16
            width: parent.width - x; height: 40

            Label { width: 304; text: "Bang đối thủ"; size: Theme.small; color: Theme.muted }
            Label { width: 260; text: "Người ứng chiến"; size: Theme.small; color: Theme.muted }
            Label { width: 230; text: "Kết quả"; size: Theme.small; color: Theme.muted }
            Label { width: 150; text: "Mức cược"; size: Theme.small; color: Theme.muted }
            Label { width: 250; text: "Thời gian"; size: Theme.small; color: Theme.muted }
        }
        List {
            id: history
            objectName: "ContentLichSu"
            y: 48
            width: parent.width; height: parent.height - 48
            emptyText: "Chưa có trận bang chiến nào"
            emptyPicture: "Icon/history"

            row: Well {
                width: history.rowWidth; height: 72

                Label { objectName: "TxtBangKC"; x: 16; width: 300; height: parent.height; bold: true; text: "" }
                Label { objectName: "TxtNameUC"; x: 320; width: 250; height: parent.height }
                Label { objectName: "TxtStatus"; x: 580; width: 220; height: parent.height; color: Theme.gold; text: "Đang chờ" }
                Label { objectName: "TxtChip"; x: 810; width: 140; height: parent.height; color: Theme.gold }
                Label { objectName: "TxtTime"; x: 960; width: parent.width - 970; height: parent.height; size: Theme.small; color: Theme.muted }
            }
        }
    }
}
