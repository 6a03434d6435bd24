import QtQuick
import "qrc:/ui"

Scene {
    id: machine

    property bool dimmed: true
    property bool hintsBet: false
    property bool hintsGo: false
    property bool hintsDouble: false

    // A frame of light around the controls that matter now.
    component Hint: Rectangle {
        anchors { fill: parent; margins: -8 }
        z: -1
        radius: 30
        color: "#33ffd766"
        border { width: 3; color: Theme.gold }
    }
    component Display: Well {
        property alias text: caption.text
        property alias labelName: digits.objectName

        width: 240; height: 112
        color: Theme.deepNight

        Label { id: caption; y: 8; width: parent.width; size: Theme.small; centred: true; color: Theme.muted }
        Label { id: digits; x: 8; y: 38; width: parent.width - 16; height: 66; text: "0"; size: 52; bold: true; centred: true; shrinks: true; color: "#ff5a4a" }
    }

    IconButton { objectName: "back"; x: 16; y: 16; icon: "Icon/back" }
    Item {
        x: 440; y: 462

        Picture { x: -416; y: -416; width: 832; height: 832; source: "Xeng/wheel" }
        Picture { x: -290; y: -290; width: 580; height: 580; source: "Effect/rays"; opacity: 0.6 }
        Item {
            objectName: "lamps"

            Repeater {
                model: 24

                Rectangle {
                    id: lamp

                    property int symbol: 0
                    property string note
                    property bool lit: false
                    readonly property real angle: (index + 0.5) * Math.PI / 12

                    objectName: "lamp" + index
                    x: 352 * Math.sin(angle) - 43; y: -352 * Math.cos(angle) - 43
                    z: lit ? 1 : 0
                    width: 86; height: 86
                    radius: 43
                    scale: lit ? 1.2 : 1
                    color: lit ? "#fff7a8" : machine.dimmed ? "#cdbfae" : Theme.text
                    border { width: lit ? 6 : 2; color: lit ? Theme.good : Theme.trim }

                    Symbol { anchors.centerIn: parent; anchors.verticalCenterOffset: lamp.note ? -11 : 0; width: lamp.note ? 46 : 64; height: width; symbol: lamp.symbol }
                    // Only the small lamps carry a note.
                    Later {
                        visible: lamp.note !== ""
                        y: 50; width: parent.width
                        sourceComponent: Label { text: lamp.note; size: Theme.small; bold: true; centred: true; color: Theme.deepRed }
                    }
                }
            }
        }
        Picture { objectName: "pointer"; x: -40; y: -300; width: 80; height: 600; source: "Xeng/pointer" }
        Picture {
            x: -130; y: -130; width: 260; height: 260
            source: "Xeng/hub"

            Label { y: 44; width: parent.width; text: "XÈNG"; size: 44; bold: true; centred: true; color: Theme.gold }
            Label { objectName: "draw"; y: 96; width: parent.width; height: 110; text: "0"; size: 96; bold: true; centred: true; color: "#ff5a4a" }
        }
    }

    Balance { objectName: "buyGems"; labelName: "gems"; x: 884; y: 16; icon: "Icon/gem"; buyable: true }
    Button { objectName: "openExchange"; x: 1324; y: 16; width: 260; text: "Quy đổi"; icon: "Icon/refresh"; kind: "green" }
    Display { x: 884; y: 108; width: 204; text: "Thắng"; labelName: "win" }
    IconButton { objectName: "winLeft"; x: 1096; y: 124; icon: "Icon/back" }
    IconButton { objectName: "winRight"; x: 1182; y: 124; icon: "Icon/back"; rotation: 180 }
    Display { x: 1270; y: 108; width: 224; text: "Điểm"; labelName: "credit" }
    Item {
        x: 892; y: 244; width: 684; height: 80

        Hint { visible: machine.hintsDouble }
        Label { x: 16; height: 80; text: "Nhân đôi"; bold: true }
        Button { objectName: "xiu"; x: 184; text: "Xỉu 1–5" }
        Button { objectName: "tai"; x: 444; text: "Tài 7–11"; kind: "red" }
    }
    Item {
        x: 892; y: 354; width: 684; height: 396

        Hint { visible: machine.hintsBet }
        Grid {
            objectName: "places"
            columns: 4
            spacing: 12

            Repeater {
                model: 8

                Touch {
                    id: place

                    property bool glowing: false

                    objectName: "place" + (index + 1)
                    width: 162; height: 192

                    Picture {
                        anchors.fill: parent
                        scale: place.pressed ? 0.96 : 1
                        source: "Xeng/place"
                        Rectangle { visible: place.glowing; anchors.fill: parent; radius: 28; color: "transparent"; border { width: 7; color: Theme.good } }
                    }
                    Picture { visible: place.glowing; x: 6; y: 12; width: 150; height: 150; source: "Effect/rays" }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 10

                        Label { text: "x"; size: 26; color: Theme.gold }
                        Label { objectName: "ratio"; text: "?"; size: 26; bold: true; color: Theme.gold }
                    }
                    Symbol { x: 39; y: 44; width: 84; height: 84; symbol: index + 1 }
                    Well {
                        x: 16; y: 134; width: 130; height: 46
                        color: Theme.deepNight

                        Label { objectName: "bet"; anchors.fill: parent; text: "0"; size: 32; bold: true; centred: true }
                    }
                }
            }
        }
    }
    HoldButton { objectName: "betAll"; x: 884; y: 790; width: 190; text: "Đặt đều" }
    Check { objectName: "auto"; x: 1086; y: 790; text: "Tự động" }
    Item {
        x: 1300; y: 780; width: 276; height: 100

        Hint { visible: machine.hintsGo; radius: 48 }
        Button { objectName: "go"; anchors.fill: parent; text: machine.hintsDouble ? "NHẬN" : "QUAY"; size: Theme.title; kind: "gold" }
    }

    // The exchange is made when first opened.
    Item { objectName: "exchanges"; anchors.fill: parent }
    Item { objectName: "popups"; anchors.fill: parent }
}
