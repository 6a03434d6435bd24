import QtQuick
import "qrc:/ui"
import "qrc:/lottery"

Page {
    id: history

    property bool tenDays: false
    readonly property real column: 1306 / (tenDays ? 5 : 3)

    Label { x: 40; y: 20; height: 80; text: "Lịch sử cược"; size: Theme.title; bold: true; color: Theme.gold }
    Row {
        x: 778; y: 20
        spacing: 12

        Tab { objectName: "today"; width: 280; text: "Hôm nay" }
        Tab { objectName: "tenDays"; width: 280; text: "10 ngày" }
    }
    Row {
        x: 30; y: 108
        height: 52

        Cell { head: true; width: history.column; text: "Ngày"; visible: history.tenDays }
        Cell { head: true; width: history.column; text: "Loại cược" }
        Cell { head: true; width: history.column; text: "Số đánh" }
        Cell { head: true; width: history.column; text: "Tiền cược" }
        Cell { head: true; width: history.column; text: "Tiền thắng"; visible: history.tenDays }
    }
    List {
        id: list
        objectName: "bets"
        x: 30; y: 164
        width: 1320; height: 568
        emptyText: ""
        row: Well {
            width: list.rowWidth; height: 74

            Row {
                height: parent.height

                Cell { objectName: "date"; width: history.column; visible: history.tenDays }
                Cell { objectName: "type"; width: history.column }
                Cell { objectName: "number"; width: history.column; size: Theme.large; bold: true; color: Theme.gold }
                Cell { objectName: "stake"; width: history.column }
                Cell { objectName: "won"; width: history.column; visible: history.tenDays; color: Theme.good }
            }
        }
    }
    Label { objectName: "notice"; anchors.centerIn: list; size: Theme.large; color: Theme.muted }
}
