import QtQuick
import "qrc:/ui"
import "qrc:/core/ui"
import "qrc:/minigames/common"

Scene {
    component Figure: Well {
        property alias text: caption.text
        property alias labelName: amount.objectName
        width: 230; height: 92
        Label { id: caption; y: 6; width: parent.width; height: 34; size: Theme.small; centred: true; color: Theme.muted }
        Label { id: amount; x: 12; y: 38; width: parent.width - 24; height: 48; size: Theme.large; bold: true; centred: true; shrinks: true; color: Theme.gold }
    }

    Item {
        objectName: "betBoard"
        y: 120; width: 1600; height: 780

        // The track runs on beside the board in a window wider than the canvas.
        Row {
            x: Math.min(0, (1600 - viewport.width) / 2)
            Repeater { model: Math.ceil(Math.max(1600, viewport.width) / 800); Picture { width: 800; height: 780; source: "Horses/track"; tint: "#77708a" } }
        }
        Panel { x: 16; y: 84; width: 1268; height: 562; radius: 34 }
        Grid {
            objectName: "slots"
            x: 36; y: 104
            columns: 5; spacing: 12
            Repeater {
                model: ["1-2", "1-3", "1-4", "1-5", "1-6", "2-3", "2-4", "2-5", "2-6", "3-4", "3-5", "3-6", "4-5", "4-6", "5-6"]
                HorseSlot { slot: modelData }
            }
        }
        Panel {
            x: 400; y: 10; width: 500; height: 84
            radius: 42
            Label { x: 40; height: 84; text: nextTurn.visible ? "Lượt mới sau" : "Thời gian cược"; size: 32 }
            Label { objectName: "timeBet"; visible: !nextTurn.visible; x: 290; width: 190; height: 84; size: 52; bold: true; centred: true; color: Theme.gold }
            Item {
                id: nextTurn
                objectName: "nextTurn"
                visible: false
                Label { objectName: "nextTurnTime"; x: 290; width: 190; height: 84; size: 52; bold: true; centred: true; color: Theme.error }
            }
        }
        Panel {
            x: 1298; y: 84; width: 286; height: 562
            radius: 34
            Label { y: 12; width: parent.width; height: 56; text: "Các lượt trước"; bold: true; centred: true; color: Theme.gold }
            Column {
                objectName: "winners"
                x: 20; y: 72
                spacing: 8
                Repeater {
                    model: 8
                    Rectangle {
                        width: 246; height: 52
                        radius: 16
                        color: index === 0 ? Theme.gold : Theme.text
                        Label { objectName: "winner"; anchors.fill: parent; size: 32; bold: true; centred: true; color: Theme.ink }
                    }
                }
            }
        }
        Panel { x: 226; y: 656; width: 848; height: 118; radius: 59 }
        StakeSelector { objectName: "stakes"; x: 260; y: 671; spacing: 18; silent: true }
        Horse { x: 20; y: 646; number: 1 }
        Horse { x: 1090; y: 646; number: 2 }
        Button { objectName: "openHistory"; x: 1298; y: 674; width: 286; icon: "Icon/history"; text: "Lịch sử" }
    }
    RaceView { id: race; objectName: "race"; y: 120 }
    Rectangle {
        id: runningBets
        // In a window wider than the canvas it reaches the left edge.
        readonly property real side: Math.max(0, (viewport.width - 1600) / 2)

        objectName: "runningBets"
        visible: false
        x: -side; y: 120; width: side + 280; height: 780
        color: Theme.night

        Rectangle { x: runningBets.side + 276; width: 4; height: parent.height; color: Theme.trim }
        Label { x: runningBets.side; y: 10; width: 276; height: 60; text: "Cược của bạn"; bold: true; centred: true; color: Theme.gold }
        List {
            id: running
            objectName: "rows"
            x: runningBets.side + 14; y: 76; width: 260; height: 690
            columns: 2
            emptyText: "Bạn chưa đặt cược"
            row: Well {
                width: running.rowWidth; height: 116
                border.color: Theme.trim
                Label { objectName: "entry"; anchors.fill: parent; size: 26; bold: true; centred: true }
            }
        }
    }
    Rectangle { x: Math.min(0, (1600 - viewport.width) / 2); y: 117; width: Math.max(1600, viewport.width); height: 4; color: Theme.trim }
    Item {
        objectName: "player"
        width: 1600; height: 120

        IconButton { objectName: "leave"; x: 20; y: 20; icon: "Icon/back" }
        Avatar { objectName: "avatar"; x: 116; y: 10; width: 100 }
        Label { objectName: "name"; x: 230; y: 8; width: 330; height: 44; bold: true }
        Balance { labelName: "chips"; x: 224; y: 42; width: 250 }
        // Low in the header, under the banner.
        Label { objectName: "title"; x: 580; y: 38; width: 440; height: 78; text: "ĐUA NGỰA"; size: 56; bold: true; centred: true; outlined: true; color: Theme.gold }
        Figure { x: 1110; y: 12; text: "Bạn đã cược"; labelName: "moneyBet" }
        Figure { x: 1354; y: 12; text: "Tiền thắng"; labelName: "moneyWin" }
    }
    Panel {
        objectName: "status"
        visible: false
        // During the race it keeps left of the finish line, where the horses come in.
        x: race.visible ? Math.max(290, 1240 - width) : (parent.width - width) / 2
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 40 }
        width: status.width + (race.visible ? 64 : 120); height: status.height + 64

        Label { id: status; objectName: "text"; anchors.centerIn: parent; size: text.length < 10 ? 96 : 36; lineHeight: 1.1; bold: true; centred: true; color: Theme.gold }
    }
    // The race's result and the bet history, made when first shown.
    Item { objectName: "panels"; anchors.fill: parent }
    Picture { objectName: "gold"; visible: false; width: 110; height: 110; source: "SHOP/gold3" }
    PopupAlertManager { objectName: "alert" }
}
