// The last round: its dice, then the player's bets or a remark in their place.
import QtQuick
import "qrc:/ui"

Popup {
    objectName: "history"
    title: "Lịch sử vòng trước"
    dialogWidth: 980
    // A remark stands alone under the dice, on a ribbon, in a shorter frame.
    dialogHeight: remark.text === "" ? 720 : 460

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
    Picture {
        visible: remark.text !== ""
        anchors { horizontalCenter: parent.horizontalCenter; top: remark.top; topMargin: -12 }
        width: 640; height: 168
        source: "Effect/ribbon"
    }
    Label {
        id: remark
        objectName: "remark"
        x: 228; y: 146
        width: parent.width - 456; height: 96
        size: 40; bold: true; centred: true; shrinks: true; outlined: true
        styleColor: Theme.deepRed
    }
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
