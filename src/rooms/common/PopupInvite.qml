import QtQuick
import "qrc:/ui"

Popup {
    objectName: "inviteList"
    title: "Mời bạn"
    dialogWidth: 1160
    dialogHeight: 720

    List {
        id: list
        objectName: "players"
        anchors.fill: parent
        columns: 2
        emptyText: "Chưa có ai rảnh để mời."
        row: Tap {
            objectName: "player"
            width: list.rowWidth; height: 104
            pressedScale: 0.98

            Well { anchors.fill: parent }
            Avatar { objectName: "avatar"; x: 12; y: 8; width: 88 }
            Label { objectName: "name"; x: 116; y: 14; width: 330 }
            Label { objectName: "chips"; x: 116; y: 54; width: 330; size: 26; color: Theme.gold }
            Picture { x: parent.width - 76; y: 26; width: 52; height: 52; source: "Icon/invite" }
        }
    }
}
