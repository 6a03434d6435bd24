import QtQuick
import "qrc:/ui"

Item {
    width: 1600
    height: 900

    component ChatTab: Tab {
        id: tab

        property string icon
        property string caption
        property bool marked: false

        width: 250; height: 96

        Picture { x: 18; y: 24; width: 48; height: 48; source: tab.icon }
        Label { x: 80; height: parent.height; text: tab.caption; bold: tab.checked; color: tab.checked ? Theme.gold : Theme.muted }
        Marker { objectName: "marker"; visible: tab.marked; x: 216; y: 14 }
    }

    Popup {
        objectName: "chat"
        visible: true
        title: "Trò chuyện"
        closesSilently: true
        dialogWidth: 1480
        dialogHeight: 840

        Column {
            y: -4
            spacing: 4

            ChatTab { id: world; objectName: "worldTab"; caption: "Thế giới"; icon: "🌏"; checked: true }
            ChatTab { id: friends; objectName: "friendsTab"; caption: "Bạn bè"; icon: "🤝" }
            ChatTab { id: invites; objectName: "invitesTab"; caption: "Lời mời"; icon: "💌" }
            ChatTab { id: clan; objectName: "clanTab"; caption: "Bang hội"; icon: "🏯" }
            ChatTab { id: tournament; objectName: "tournamentTab"; caption: "Giải đấu"; icon: "🏆" }
            ChatTab { id: utilities; objectName: "utilitiesTab"; caption: "Tiện ích"; icon: "🧰" }
        }
        Well {
            objectName: "pages"
            anchors { fill: parent; leftMargin: 270; bottomMargin: compose.visible ? 96 : 0 }

            ChatLines {
                objectName: "worldLines"
                visible: world.checked
                anchors { fill: parent; margins: 14 }
                emptyText: "Chưa có tin nhắn nào"
                emptyPicture: "Icon/chat"
            }
            ChatLines {
                objectName: "clanLines"
                visible: clan.checked
                anchors { fill: parent; margins: 14 }
                emptyText: "Chưa có tin nhắn nào trong bang"
                emptyPicture: "Icon/chat"
            }
            Item {
                visible: friends.checked
                anchors { fill: parent; margins: 14 }

                List {
                    id: friendList
                    objectName: "friendList"
                    width: 440; height: parent.height
                    emptyText: "Chưa có bạn bè.\nChạm vào một tin nhắn ở kênh Thế giới để kết bạn."
                    row: FriendRow { width: friendList.rowWidth }
                }
                Rectangle { x: 448; width: 2; height: parent.height; color: Theme.line }
                ChatLines {
                    property bool hasPartner: false

                    objectName: "conversation"
                    anchors { fill: parent; leftMargin: 466 }
                    emptyText: hasPartner ? "Hãy gửi một lời chào" : "Chọn một người bạn để trò chuyện"
                    emptyPicture: "Icon/chat"
                }
            }
            List {
                id: inviteList
                objectName: "inviteList"
                visible: invites.checked
                anchors { fill: parent; margins: 14 }
                emptyText: "Không có lời mời kết bạn nào"
                emptyPicture: "Icon/invite"

                row: Rectangle {
                    property string looks

                    width: inviteList.rowWidth; height: 116
                    radius: 20
                    color: Theme.panel
                    border { width: 1; color: Theme.line }

                    Avatar { objectName: "avatar"; x: 12; y: 10; width: 96 }
                    Label { objectName: "name"; x: 124; y: 18; width: 480; size: 30; bold: true }
                    Label { x: 124; y: 62; text: "muốn kết bạn với bạn"; size: Theme.small; color: Theme.muted }
                    Button { objectName: "decline"; x: parent.width - 456; y: 16; width: 210; text: "Từ chối" }
                    Button { objectName: "accept"; x: parent.width - 230; y: 16; width: 210; text: "Đồng ý"; kind: "green" }
                }
            }
            Label {
                visible: tournament.checked || utilities.checked
                anchors.centerIn: parent
                text: "Chọn một mục ở bên trái"
                color: Theme.muted
            }
        }
        Item {
            id: compose
            objectName: "compose"
            anchors { left: parent.left; leftMargin: 270; right: parent.right; bottom: parent.bottom }
            height: Theme.target

            Input { objectName: "message"; width: parent.width - 216; placeholder: "Nhập tin nhắn…"; icon: "Icon/chat" }
            Button { objectName: "send"; anchors.right: parent.right; width: 200; text: "Gửi"; icon: "Icon/send"; kind: "gold"; silent: true }
        }
    }
    Item { objectName: "modules"; anchors.fill: parent }
}
