import QtQuick
import "qrc:/ui"
import "qrc:/minigames/common"

Popup {
    objectName: "slotMachine"
    title: "Mini Poker"
    dialogWidth: 1300
    dialogHeight: 760

    IconButton { objectName: "openGuide"; y: -106; icon: "Icon/rules" }
    Rectangle {
        id: cabinet
        width: 1060; height: 480
        radius: 40
        border { width: 6; color: Theme.gold }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.red }
            GradientStop { position: 1; color: Theme.deepRed }
        }

        Repeater {
            model: 24
            Rectangle {
                x: index < 12 ? 16 : cabinet.width - 32; y: 38 + index % 12 * 35
                width: 16; height: 16
                radius: 8
                color: index % 2 ? Theme.gold : Theme.text
            }
        }
        Well {
            x: 270; y: 20
            width: 520; height: 84
            radius: 42
            color: Theme.deepNight

            Picture { x: 14; y: 12; width: 60; height: 60; source: "Icon/gold" }
            Label { x: 84; height: parent.height; text: "HŨ"; bold: true }
            Label { objectName: "jackpot"; x: 140; width: 350; height: parent.height; text: "0"; size: 52; bold: true; shrinks: true; horizontalAlignment: Text.AlignRight; color: Theme.gold }
        }
        Row {
            x: 50; y: 120
            spacing: 10

            Repeater {
                model: 5

                Rectangle {
                    objectName: "reel" + index
                    width: 184; height: 264
                    color: Theme.deepNight
                    clip: true

                    Card { objectName: "resting"; anchors.centerIn: parent; width: 172 }
                    Item {
                        objectName: "strip"
                        visible: false
                        width: 184; height: 264

                        Rectangle { y: -7 * 248; width: 184; height: 264 + 7 * 248; color: Theme.deepNight }
                        Item {
                            objectName: "cards"
                            Repeater { model: 8; Card { x: 6; y: 16 - index * 248; width: 172 } }
                        }
                    }
                }
            }
        }
        Item {
            x: 50; y: 390; width: 960; height: 80
            clip: true

            Label { objectName: "hand"; visible: false; width: 600; height: 80; size: 44; bold: true; outlined: true }
            Label { objectName: "win"; visible: false; x: 600; width: 360; height: 80; size: 48; bold: true; outlined: true; horizontalAlignment: Text.AlignRight; color: Theme.gold }
        }
    }
    Rectangle { x: 1140; y: 150; width: 28; height: 230; radius: 14; color: Theme.trim }
    Well { x: 1100; y: 350; width: 108; height: 70 }
    Picture { objectName: "pullHint"; x: 1126; y: 10; width: 56; height: 56; source: "Icon/down" }
    Button { objectName: "spin"; x: 1079; y: 76; width: 150; height: 120; text: "QUAY"; size: Theme.large; kind: "gold" }
    StakeSelector { objectName: "stakes"; x: 200; y: 506; amounts: ["10K", "100K", "500K", "1M", "10M"] }
    Label { x: 16; y: 506; height: 96; text: "Mức cược"; color: Theme.muted }
    Check { objectName: "auto"; x: 860; y: 514; text: "Tự quay"; size: 30 }

    Popup {
        objectName: "guide"
        anchors.verticalCenterOffset: -42
        title: "Hướng dẫn"
        dialogWidth: 900
        dialogHeight: 760

        Label { width: parent.width; height: 90; wraps: true; centred: true; text: "Chọn mức cược rồi kéo cần. Bộ bài càng lớn, thưởng càng cao. Thùng phá sảnh nổ hũ!" }
        Column {
            x: 40; y: 110; width: parent.width - 80

            Fact { text: "Thùng phá sảnh"; value: "5 lá liên tiếp cùng chất" }
            Fact { text: "Tứ quý"; value: "4 lá cùng số" }
            Fact { text: "Cù lũ"; value: "một sám và một đôi" }
            Fact { text: "Thùng"; value: "5 lá cùng chất" }
            Fact { text: "Sảnh"; value: "5 lá liên tiếp" }
            Fact { text: "Sám cô"; value: "3 lá cùng số" }
            Fact { text: "Thú"; value: "hai đôi" }
            Fact { text: "Đôi"; value: "2 lá cùng số" }
        }
    }
}
