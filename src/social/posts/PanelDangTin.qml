import QtQuick
import "qrc:/ui"

Item {
    anchors.centerIn: parent
    width: 1600
    height: 900

    Popup {
        objectName: "posts"
        visible: true
        title: "Đăng tin"
        dialogWidth: 1300
        dialogHeight: 840

        List {
            id: posts
            objectName: "rows"
            anchors { fill: parent; bottomMargin: 100 }
            emptyText: "Chưa có tin nào"

            row: Well {
                width: posts.rowWidth; height: words.y + words.height + 20

                Picture { x: 22; y: 24; width: 64; height: 64; source: "📣" }
                Row {
                    x: 110; y: 14
                    spacing: 14

                    Label { objectName: "poster"; width: Math.min(implicitWidth, 520); height: 38; bold: true; color: Theme.gold }
                    Badge { labelName: "vip"; color: Theme.deepRed; border.color: Theme.trim }
                }
                Label { objectName: "date"; x: parent.width - width - 24; y: 18; size: Theme.small; color: Theme.muted }
                Label { id: words; objectName: "text"; x: 110; y: 60; width: parent.width - 134; wraps: true }
            }
        }
        Button {
            objectName: "write"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 320
            text: "Viết tin"
            icon: "Icon/edit"
            kind: "gold"
        }
    }
    Popup {
        objectName: "newPost"
        title: "Viết tin"
        dialogWidth: 960
        dialogHeight: 600

        Input { id: draft; objectName: "text"; width: parent.width; height: 260; wraps: true; placeholder: "Bạn muốn nhắn gì với mọi người?" }
        Label { anchors.right: parent.right; y: 268; text: draft.text.length + "/" + draft.limit; size: Theme.small; color: Theme.muted }
        Label { y: 312; width: parent.width; text: "Chọn cách trả phí để đăng"; centred: true; color: Theme.muted }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: 32

            Button { objectName: "payGems"; width: 320; icon: "Icon/gem" }
            Button { objectName: "payChips"; width: 320; icon: "Icon/chip"; kind: "green" }
        }
    }
}
