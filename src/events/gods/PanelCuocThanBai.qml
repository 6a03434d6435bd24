// Guessing who becomes the God of Gamblers, and stakes on the matches of the tournament.
import QtQuick
import "qrc:/ui"

Item {
    anchors.centerIn: parent
    width: 1600
    height: 900

    // Adds its amount to a stake.
    component Increment: Button { property double amount; width: 150; height: 80; size: 26; kind: "green" }
    component Head: Label { size: Theme.small; color: Theme.muted }

    Popup {
        objectName: "godOfGamblers"
        visible: true
        title: "Đoán thần bài"
        dialogWidth: 1400
        dialogHeight: 850

        Row {
            spacing: 12

            Tab { objectName: "competitorsTab"; width: 330; text: "Dự đoán thần bài"; checked: true }
            Tab { objectName: "matchesTab"; width: 330; text: "Cược cặp đấu" }
        }
        Button { objectName: "showHistory"; x: parent.width - width; width: 250; height: 80; text: "Lịch sử"; icon: "📜" }
        Label { objectName: "status"; y: 96; width: parent.width; height: 50; bold: true; centred: true; color: Theme.gold }

        Item {
            objectName: "competitors"
            anchors { fill: parent; topMargin: 156 }

            Head { x: 24; text: "Người chơi" }
            Head { x: 560; text: "Tổng cược" }
            Head { x: 800; text: "Lượt đoán" }
            List {
                id: competitors
                objectName: "rows"
                anchors { fill: parent; topMargin: 40 }
                emptyText: "Chưa có người chơi nào"

                row: Well {
                    width: competitors.rowWidth; height: 100

                    Picture { x: 20; y: 14; width: 72; height: 72; source: "🎩" }
                    Label { objectName: "name"; x: 110; width: 420; height: parent.height; size: 30; bold: true }
                    Label { objectName: "total"; x: 560; width: 220; height: parent.height; bold: true; color: Theme.gold }
                    Label { objectName: "count"; x: 800; width: 200; height: parent.height }
                    Label { objectName: "eliminated"; x: 1010; width: 160; height: parent.height; text: "Bị loại"; bold: true; color: Theme.error }
                    Button { objectName: "guess"; x: parent.width - 250; y: 10; width: 230; height: 80; text: "Dự đoán"; kind: "green" }
                }
            }
        }

        Item {
            objectName: "matches"
            visible: false
            anchors { fill: parent; topMargin: 156 }

            List {
                id: matches
                objectName: "rows"
                anchors.fill: parent
                emptyText: "Chưa có cặp đấu nào"

                row: Well {
                    id: match

                    width: matches.rowWidth; height: 250

                    component Side: Column {
                        id: side

                        property string number
                        property bool mirrored: false
                        readonly property int alignment: mirrored ? Text.AlignRight : Text.AlignLeft

                        width: 420
                        spacing: 4

                        Label { objectName: "name" + side.number; width: side.width; size: 30; bold: true; horizontalAlignment: side.alignment }
                        Label { objectName: "total" + side.number; width: side.width; color: Theme.gold; horizontalAlignment: side.alignment }
                        Label { objectName: "result" + side.number; width: side.width; height: 36; bold: true; color: text === "thắng" ? Theme.good : Theme.error; horizontalAlignment: side.alignment }
                    }

                    Side { x: 28; y: 16; number: "1" }
                    Side { x: parent.width - 448; y: 16; number: "2"; mirrored: true }
                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 14

                        Label { width: 420; text: "VS"; size: Theme.title; bold: true; centred: true; color: Theme.gold }
                        Label { objectName: "time"; width: 420; size: Theme.small; centred: true; color: Theme.muted }
                        Label { objectName: "stake"; width: 420; height: 44; size: 30; bold: true; centred: true }
                    }
                    Row {
                        x: 28; y: 156
                        spacing: 10

                        Button { objectName: "bet1"; width: 150; height: 80; text: "Cược" }
                        IconButton { objectName: "history1"; icon: "📜" }
                    }
                    Row {
                        objectName: "increments"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 156
                        spacing: 10

                        Increment { objectName: "add"; amount: 10000; text: "+10K" }
                        Increment { objectName: "add"; amount: 100000; text: "+100K" }
                        Increment { objectName: "add"; amount: 1000000; text: "+1M" }
                    }
                    Row {
                        x: parent.width - width - 28; y: 156
                        spacing: 10

                        IconButton { objectName: "history2"; icon: "📜" }
                        Button { objectName: "bet2"; width: 150; height: 80; text: "Cược" }
                    }
                }
            }
        }
    }

    // The popups are made when first opened.
    Later {
        objectName: "guessSpot"
        visible: made
        anchors.fill: parent

        sourceComponent: Popup {
            objectName: "guessPanel"
            title: "Dự đoán thần bài"
            dialogWidth: 900
            dialogHeight: 520

            Label { y: 10; width: parent.width; text: "Số chip dự đoán"; centred: true; color: Theme.muted }
            Well {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 60
                width: 420; height: 90

                Label { objectName: "stake"; anchors.fill: parent; size: Theme.title; bold: true; centred: true; color: Theme.gold }
            }
            Row {
                objectName: "increments"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 176
                spacing: 14

                Increment { objectName: "add"; amount: 100000; text: "+100K" }
                Increment { objectName: "add"; amount: 1000000; text: "+1M" }
                Increment { objectName: "add"; amount: 10000000; text: "+10M" }
                Increment { objectName: "add"; amount: 100000000; text: "+100M" }
            }
            Button { objectName: "send"; anchors.horizontalCenter: parent.horizontalCenter; y: 290; width: 320; height: 90; text: "Dự đoán"; kind: "gold" }
        }
    }

    Later {
        objectName: "guessesSpot"
        visible: made
        anchors.fill: parent

        sourceComponent: Popup {
            objectName: "guessHistory"
            title: "Lịch sử dự đoán"
            dialogWidth: 1300
            dialogHeight: 760

            // The heads stand over rows only: an empty list says so alone.
            Item {
                visible: !guesses.empty
                width: parent.width

                Head { x: 24; text: "Người chơi" }
                Head { x: 500; text: "Số chip" }
                Head { x: 730; text: "Thời gian" }
                Head { x: 1050; text: "Tỉ lệ" }
            }
            List {
                id: guesses
                objectName: "rows"
                anchors { fill: parent; topMargin: 40 }
                emptyText: "Bạn chưa dự đoán lần nào"
                emptyPicture: "Icon/history"

                row: Well {
                    width: guesses.rowWidth; height: 84

                    Label { objectName: "name"; x: 24; width: 450; height: parent.height; bold: true }
                    Label { objectName: "stake"; x: 500; width: 210; height: parent.height; color: Theme.gold }
                    Label { objectName: "date"; x: 730; width: 300; height: parent.height; size: Theme.small }
                    Label { objectName: "ratio"; x: 1050; width: 150; height: parent.height; bold: true }
                }
            }
        }
    }

    Later {
        objectName: "stakesSpot"
        visible: made
        anchors.fill: parent

        sourceComponent: Popup {
            objectName: "matchHistory"
            title: "Lịch sử cược cặp đấu"
            dialogWidth: 1400
            dialogHeight: 760
            Item {
                visible: !stakes.empty
                width: parent.width

                Head { x: 24; text: "Cược cho" }
                Head { x: 300; text: "Người thắng" }
                Head { x: 570; text: "Tiền cược" }
                Head { x: 730; text: "Hoàn lại" }
                Head { x: 890; text: "Nhận được" }
                Head { x: 1070; text: "Thời gian" }
            }
            List {
                id: stakes
                objectName: "rows"
                anchors { fill: parent; topMargin: 40 }
                emptyText: "Bạn chưa cược cặp đấu này"
                emptyPicture: "Icon/history"

                row: Well {
                    width: stakes.rowWidth; height: 84

                    Label { objectName: "player"; x: 24; width: 260; height: parent.height; bold: true }
                    Label { objectName: "winner"; x: 300; width: 250; height: parent.height }
                    Label { objectName: "stake"; x: 570; width: 150; height: parent.height; color: Theme.gold }
                    Label { objectName: "returned"; x: 730; width: 150; height: parent.height }
                    Label { objectName: "received"; x: 890; width: 170; height: parent.height; color: Theme.good }
                    Label { objectName: "date"; x: 1070; width: 240; height: parent.height; size: Theme.small }
                }
            }
        }
    }
}
