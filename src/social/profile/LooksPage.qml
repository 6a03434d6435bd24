import QtQuick
import "qrc:/ui"
import "qrc:/estate/cells"

Item {
    objectName: "looksPage"

    component Choices: List {
        id: choices

        property string under: ""

        anchors { fill: parent; bottomMargin: 100 }
        columns: 7
        spacing: 12
        // A choice only previews; the update that sends it clicks.
        row: Component { ItemBoderAvatarInfoView { width: choices.rowWidth; under: choices.under; silent: true } }
    }

    Choices { objectName: "avatars" }
    Choices { objectName: "borders"; visible: false; under: "Avatar/avt"; emptyText: "Bạn chưa có khung nào" }
    Row {
        anchors.bottom: parent.bottom
        spacing: 10

        Tab { objectName: "avatarMode"; text: "Đổi Avatar"; checked: true }
        Tab { objectName: "borderMode"; text: "Đổi khung" }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: 20

        Button { objectName: "other"; width: 280; silent: true }
        Button { objectName: "update"; width: 280; text: "Cập nhật"; kind: "gold" }
    }
}
