// The player's own clan: a tab bar ("Menu") over five views. Opened from the chat, the bar is hidden.
import QtQuick
import "qrc:/ui"

Item {
    anchors.centerIn: parent
    width: 1600
    height: 900

    Popup {
        objectName: "clan"
        visible: true
        title: "Bang hội"
        dialogWidth: 1380
        dialogHeight: 860

        Row {
            objectName: "Menu"
            spacing: 8

            component MenuTab: Tab { width: 181; size: Theme.small }

            MenuTab { objectName: "InfoBang"; text: "Thông tin"; checked: true }
            MenuTab { objectName: "Thanhvien"; text: "Thành viên" }
            MenuTab { objectName: "Choduyet"; text: "Chờ duyệt"; visible: false }
            MenuTab { objectName: "CuuTro"; text: "Cứu trợ"; visible: false }
            MenuTab { objectName: "Cauhinh"; text: "Cấu hình"; visible: false }
            MenuTab { objectName: "BangChien"; text: "Bang chiến" }
            MenuTab { objectName: "LeaveBangHoi"; text: "Rời bang"; visible: false }
        }
        // The settings and the clan war's view are made when their tabs are first chosen.
        Item {
            objectName: "views"
            anchors { fill: parent; topMargin: 100 }

            InfoView { objectName: "ViewInfo"; anchors.fill: parent }
            MembersView { objectName: "ViewThanhvien"; anchors.fill: parent; visible: false }
            ApprovalsView { objectName: "ViewChoDuyet"; anchors.fill: parent; visible: false }
        }
    }
}
