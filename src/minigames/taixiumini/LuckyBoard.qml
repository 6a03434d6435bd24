// The whole view of a quick dice game. What a game puts in it lies above the board and below its panels.
import QtQuick
import "qrc:/ui"
import "qrc:/minigames/common"

Item {
    id: board

    default property alias extras: extras.data
    property string title
    property string gametype: "taixiu"
    property alias currencyIcon: balance.icon
    // For a game whose buttons make no sound.
    property bool quiet: false
    readonly property bool bigSmall: gametype === "taixiu"

    objectName: "board"
    width: 1600
    height: 900

    IconButton { objectName: "leave"; x: 20; y: 20; icon: "Icon/back"; silent: board.quiet }
    Avatar { objectName: "avatar"; x: 116; y: 10; width: 100 }
    Label { objectName: "name"; x: 230; y: 8; width: 290; height: 44; bold: true }
    Balance { id: balance; labelName: "chips"; x: 224; y: 42; width: 250 }
    // Low enough for the announcement plaque to hang above it, clear of its accents.
    Label { objectName: "title"; x: 530; y: 40; width: 450; height: 88; text: board.title; size: 56; bold: true; centred: true; shrinks: true; outlined: true; color: Theme.gold }
    Row {
        x: 980; y: 6  // clear of the floating chat button below the corner
        IconButton { objectName: "openCup"; width: 130; icon: "Icon/trophy"; text: "Xếp hạng"; silent: board.quiet }
        IconButton { objectName: "openHistory"; width: 124; icon: "Icon/history"; text: "Lịch sử"; silent: board.quiet }
        IconButton { objectName: "openSoiCau"; width: 124; icon: "Icon/search"; text: "Soi cầu"; silent: board.quiet }
        IconButton { objectName: "openGuide"; width: 140; icon: "Icon/rules"; text: "Luật chơi"; silent: board.quiet }
    }

    Panel {
        x: 104; y: 134; width: 1392; height: 526
        radius: 72
        border.width: 6
        gradient: Gradient {
            GradientStop { position: 0; color: "#17805a" }
            GradientStop { position: 1; color: Theme.deepFelt }
        }
    }
    LuckySide { objectName: "tai"; x: 136; y: 162; name: board.bigSmall ? "TÀI" : "CHẴN"; silent: board.quiet; range: board.bigSmall ? "11 – 18" : "Tổng chẵn"; light: "#34508f"; dark: "#111a38"; dot: "Lucky/blackPoint" }
    LuckySide { objectName: "xiu"; x: 1054; y: 162; name: board.bigSmall ? "XỈU" : "LẺ"; silent: board.quiet; range: board.bigSmall ? "3 – 10" : "Tổng lẻ"; light: "#c4283c"; dark: "#550a1a"; dot: "Lucky/whitePoint" }
    Picture { x: 595; y: 167; width: 410; height: 410; source: "Lucky/tray" }

    Well { x: 300; y: 598; width: 1000; height: 48; radius: 24 }
    Row {
        objectName: "historyBar"
        x: 322; y: 605
        spacing: 11
        Repeater { model: 20; Picture { width: 34; height: 34 } }
    }
    Rectangle {
        x: 1232; y: 592; width: 76; height: 60
        radius: 30
        color: Theme.raised
        border { width: 3; color: Theme.gold }
        Picture { objectName: "eye"; anchors.centerIn: parent; width: 42; height: 42; source: "🎲" }
    }

    Row {
        objectName: "amounts"
        x: 240; y: 674
        spacing: 18
        Repeater {
            model: [["1K", 1e3], ["5K", 5e3], ["10K", 1e4], ["50K", 5e4], ["100K", 1e5], ["500K", 5e5], ["1M", 1e6], ["10M", 1e7]]
            Tap {
                readonly property real amount: modelData[1]
                objectName: "add" + modelData[0]
                silent: board.quiet
                width: 112; height: 112
                BetChip { width: 112; pictureIndex: index; text: modelData[0] }
            }
        }
    }
    Button { objectName: "allIn"; x: 1290; y: 690; width: 200; kind: "red"; text: "Tất tay"; silent: board.quiet }
    Button {
        objectName: "mask"
        silent: board.quiet
        x: 110; y: 800; width: 270
        kind: maskOff.visible ? "plain" : "green"
        text: maskOff.visible ? "Nặn: tắt" : "Nặn: bật"
        icon: "Dice/bowl"

        Rectangle { id: maskOff; objectName: "maskOff"; x: 42; y: 37; width: 52; height: 6; radius: 3; rotation: -45; color: Theme.red }
    }
    Button { objectName: "clearBet"; x: 510; y: 800; width: 220; text: "Hủy"; silent: board.quiet }
    Button { objectName: "bet"; x: 750; y: 800; width: 340; kind: "gold"; size: 36; text: "Đặt cược"; silent: board.quiet }

    Item {
        objectName: "countdown"
        x: 595; y: 167; width: 410; height: 410

        Ring { objectName: "timeRing"; visible: false; anchors { fill: parent; margins: 40 } thickness: 14 }
        Label { objectName: "time"; anchors { fill: parent; margins: 80 } size: 150; bold: true; centred: true; shrinks: true; outlined: true }
        Well {
            objectName: "wait"
            visible: false
            x: 75; y: -24; width: 260; height: 56
            radius: 28
            color: Theme.deepNight
            border { width: 2; color: Theme.trim }
            Label { x: 24; height: 56; text: "Ván mới sau"; size: Theme.small }
            Label { objectName: "waitTime"; x: 180; width: 66; height: 56; size: Theme.large; bold: true; centred: true; color: Theme.gold }
        }
        // The banner rests 600 units right of this point, in the middle of the board: between the two sides, so that
        // their figures stay in sight.
        Item {
            x: 205 - 600; y: 205
            Panel {
                objectName: "cankeo"
                visible: false
                width: 480; height: 110
                radius: 55
                Label { anchors { fill: parent; leftMargin: 24; rightMargin: 24 } text: "ĐANG CÂN KÈO"; size: 52; bold: true; centred: true; shrinks: true; color: Theme.gold }
            }
        }
    }
    Item {
        objectName: "dice"
        visible: false
        x: 600; y: 152; width: 400; height: 400

        Item { objectName: "bound"; x: 120; y: 120; width: 160; height: 160 }
        Picture { objectName: "dice3"; x: 162; y: 108; width: 84; height: 84; source: "Dice/face3" }
        Picture { objectName: "dice1"; x: 111; y: 171; width: 84; height: 84; source: "Dice/face1" }
        Picture { objectName: "dice2"; x: 196; y: 186; width: 84; height: 84; source: "Dice/face2" }
        Touch {
            objectName: "cover"
            visible: false
            width: 330; height: 330
            Picture { anchors.fill: parent; source: "Dice/bowl" }
        }
    }
    Label {
        objectName: "alertLine"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 528; height: 60
        leftPadding: 32; rightPadding: 32
        bold: true
        color: Theme.gold

        Well { visible: parent.text !== ""; z: -1; anchors.fill: parent; radius: 30; color: Theme.deepNight; border { width: 2; color: Theme.trim } }
    }

    Item { id: extras; anchors.fill: parent }

    // Its panels are made when first opened.
    Item { objectName: "panels"; anchors.fill: parent }
}
