import QtQuick
import "qrc:/ui"
import "qrc:/lottery"

Page {
    Item {
        objectName: "today"
        anchors.fill: parent

        Label { x: 40; y: 20; height: 80; text: "Thắng thua hôm nay"; size: Theme.title; bold: true; color: Theme.gold }
        Button { objectName: "sixDays"; x: 1010; y: 20; width: 340; text: "Kết quả 6 ngày"; icon: "Icon/history" }
        Row {
            objectName: "header"
            x: 30; y: 108
            height: 52

            Repeater {
                model: ["Kết quả", "Số đánh", "Loại cược", "Tiền cược", "Tiền thắng", "Số lần về"]

                Cell { head: true; width: 196; text: modelData }
            }
        }
        List {
            id: list
            objectName: "bets"
            x: 30; y: 164
            width: 1320; height: 568
            emptyText: ""
            row: Well {
                width: list.rowWidth; height: 96

                Row {
                    height: parent.height

                    Cell { objectName: "outcome"; width: 196; bold: true; color: Theme.good }
                    Cell { objectName: "number"; width: 196; size: Theme.large; bold: true; color: Theme.gold }
                    Cell { objectName: "type"; width: 196; shrinks: true }
                    Cell { objectName: "stake"; width: 196 }
                    Cell { objectName: "won"; width: 196; color: Theme.good }
                    Cell { objectName: "count"; width: 196 }
                }
                GreyableButton { objectName: "showHits"; x: 1176; y: 6; width: 120; text: "Xem"; litKind: "green" }
            }
        }
        Label { objectName: "notice"; anchors.centerIn: list; size: Theme.large; color: Theme.muted }
    }
    DrawSheetView { objectName: "sheet"; visible: false }
}
