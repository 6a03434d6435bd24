// A winning pair and the player's stakes on that race.
import QtQuick
import "qrc:/ui"

Popup {
    id: panel

    // The player's past stakes, or else the race just run.
    property bool history: false

    // Amounts come in plain digits: a cell keeps its figures apart from the next one's.
    component Cell: Label { width: 210; height: 62; leftPadding: 12; rightPadding: 12; centred: true; shrinks: true }

    title: history ? "Lịch sử cược" : "Kết quả lượt đua"
    dialogWidth: 920
    dialogHeight: 680

    Well { width: parent.width; height: 120 }
    Picture { x: 70; y: 14; width: 92; height: 92; source: "🏆" }
    Label { x: 230; height: 120; text: "Cặp về nhất"; size: Theme.large; color: Theme.muted }
    Label { objectName: "heading"; x: 460; width: 370; height: 120; size: 68; bold: true; centred: true; color: Theme.gold }
    Row {
        y: 124
        Repeater { model: ["Cặp ngựa", "Tỉ lệ", "Tiền cược", "Tiền thắng"]; Cell { text: modelData; size: Theme.small; color: Theme.muted } }
    }
    List {
        id: list
        objectName: "rows"
        anchors { fill: parent; topMargin: 186 }
        emptyText: panel.history ? "Bạn chưa cược lượt nào" : ""
        emptyPicture: "Icon/history"
        row: Well {
            width: list.rowWidth; height: 62

            Rectangle { objectName: "highlight"; anchors.fill: parent; radius: 20; color: "#14774b"; border { width: 3; color: Theme.gold } }
            Row {
                Cell { objectName: "slot"; bold: true }
                Cell { objectName: "ratio" }
                Cell { objectName: "bet" }
                Cell { objectName: "won"; bold: true; color: Theme.gold }
            }
        }
    }
    Label { objectName: "noBet"; visible: false; anchors.fill: list; text: "Bạn không đặt cược lượt này"; centred: true; color: Theme.muted }
}
