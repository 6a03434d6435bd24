import QtQuick
import "qrc:/ui"

Popup {
    objectName: "invitation"
    title: "Mời bạn vào bàn chơi"
    dialogWidth: 760
    dialogHeight: 500

    Column {
        x: 24; width: parent.width - 48

        Fact { labelName: "player"; text: "Người mời" }
        Fact { labelName: "game"; text: "Trò chơi" }
        Fact { labelName: "table"; text: "Số bàn" }
        Fact { labelName: "bet"; text: "Mức cược" }
    }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 24

        Button { objectName: "decline"; text: "Từ chối" }
        Button { objectName: "accept"; text: "Vào bàn"; kind: "gold" }
    }
}
