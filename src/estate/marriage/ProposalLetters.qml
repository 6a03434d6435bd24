import QtQuick
import "qrc:/ui"

Item {
    readonly property bool ownsParts: true

    objectName: "letters"
    anchors.fill: parent

    Popup {
        objectName: "inbox"
        title: "Lời ngỏ"
        dialogWidth: 1060
        dialogHeight: 700

        List {
            id: inbox
            objectName: "list"
            anchors.fill: parent
            emptyText: "Không còn lá thư nào"
            row: Well {
                objectName: "invitation"
                width: inbox.rowWidth; height: 108

                Picture { x: 22; y: 24; width: 60; height: 60; source: "💌" }
                Label { objectName: "name"; x: 104; width: 440; height: parent.height; size: Theme.large }
                Button { objectName: "discard"; x: parent.width - 408; y: 12; width: 180; text: "Xóa"; kind: "red" }
                Button { objectName: "read"; x: parent.width - 216; y: 12; width: 200; text: "Đọc thư"; kind: "green" }
            }
        }
    }
    Step {
        objectName: "reading"
        nextText: "Nhận lời"

        LoveLetter { height: 404 }
        Button { objectName: "decline"; anchors { right: parent.right; rightMargin: 320; bottom: parent.bottom } text: "Từ chối"; kind: "red" }
    }
    Step {
        objectName: "accepting"
        title: "Kết hôn"

        Label { objectName: "proposer"; width: parent.width; height: 52; size: Theme.large; bold: true; centred: true }
        LoveLetter { y: 68; height: 336 }
    }
    Vow {}
}
