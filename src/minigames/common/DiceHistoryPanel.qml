// The last round: its dice, then the player's bets or a remark in their place.
import QtQuick
import "qrc:/ui"

Popup {
    title: "Lịch sử vòng trước"
    dialogWidth: 980
    dialogHeight: 720

    component Cell: Label {
        property int column
        x: [24, 290, 590][column]
        width: 288; height: parent.height
        horizontalAlignment: column ? Text.AlignRight : Text.AlignLeft
        shrinks: true
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24
        Repeater { model: 3; Picture { objectName: "die" + index; width: 110; height: 110 } }
    }
    Label { objectName: "remark"; anchors.fill: parent; size: Theme.large; bold: true; centred: true }
    Item {
        objectName: "bets"
        anchors { fill: parent; topMargin: 116 }

        Item {
            height: 48
            Cell { column: 0; text: "Cửa"; color: Theme.muted }
            Cell { column: 1; text: "Tiền đặt"; color: Theme.muted }
            Cell { column: 2; text: "Tiền nhận"; color: Theme.muted }
        }
        List {
            id: list
            objectName: "rows"
            anchors { fill: parent; topMargin: 52; bottomMargin: 72 }
            row: Well {
                width: list.rowWidth; height: 60
                Cell { objectName: "type"; column: 0; bold: true }
                Cell { objectName: "bet"; column: 1 }
                Cell { objectName: "won"; column: 2; color: text === "0" ? Theme.muted : Theme.good }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: list.rowWidth; height: 62
            radius: 20
            color: Theme.raised
            Cell { column: 0; text: "Tổng cộng"; bold: true }
            Cell { objectName: "totalBet"; column: 1; bold: true; color: Theme.gold }
            Cell { objectName: "totalWon"; column: 2; bold: true; color: Theme.gold }
        }
    }
}
