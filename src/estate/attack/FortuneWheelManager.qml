import QtQuick
import "qrc:/ui"
import "qrc:/estate/map"

Scene {
    id: module

    property int price: 1
    property bool spinning: false
    property bool attacking: false
    property bool shotInFlight: false
    readonly property bool ownsParts: true

    objectName: "Brinehold"
    backdropTint: "#a8d8ff"

    Label { x: 40; y: 24; height: 80; text: module.attacking ? "Tấn công" : "Vòng quay cướp biển"; size: 52; bold: true; color: Theme.gold }
    IconButton { objectName: "leave"; visible: !module.shotInFlight; x: 1500; y: 24; icon: "Icon/close"; fill: Theme.red }

    Item {
        visible: !module.attacking
        anchors.fill: parent

        AttackWheel { x: 130; y: 160; spinning: module.spinning }
        Balance { x: 960; y: 24; icon: "Icon/gem"; labelName: "gems" }
        Button { objectName: "openRules"; x: 1260; y: 24; width: 220; text: "Thể lệ"; icon: "Icon/rules" }
        Panel {
            x: 960; y: 170
            width: 520; height: 690

            Column {
                x: 24; y: 24
                spacing: 10

                Repeater {
                    model: [["💰", "May mắn", "Nhận ngay chip thưởng"], ["⚔️", "Tấn công", "Bắn phá nhà người khác"],
                            ["🛡️", "Khiên", "Đỡ một lần bị bắn"], ["🔄", "Thêm lượt", "Quay tiếp miễn phí"]]

                    Well {
                        width: 472; height: 104

                        Picture { x: 18; y: 16; width: 72; height: 72; source: modelData[0] }
                        Label { x: 110; y: 14; text: modelData[1]; bold: true; color: Theme.gold }
                        Label { x: 110; y: 56; text: modelData[2]; size: Theme.small }
                    }
                }
            }
            Label { y: 490; width: parent.width; height: 50; text: module.price + " gem mỗi lượt"; centred: true; color: Theme.muted }
            Button { objectName: "spin"; x: 60; y: 554; width: 400; height: 104; size: Theme.title; text: "QUAY"; kind: "gold" }
        }
    }

    // The victim's estate is made when first shown.
    Later {
        objectName: "attack"
        visible: module.attacking
        anchors.fill: parent

        sourceComponent: Item {
            Label { x: 460; y: 24; width: 740; height: 80; text: "Chạm vào một tài sản để bắn"; size: Theme.large; color: Theme.muted }
            Button { objectName: "closeMap"; visible: !module.shotInFlight; x: 1220; y: 24; width: 260; text: "Vòng quay"; icon: "Icon/back" }
            MadControll { objectName: "map"; x: 460; y: 140 }
            Panel {
                x: 20; y: 140
                width: 420; height: 740

                Label { y: 24; width: parent.width; text: "Mục tiêu"; centred: true; color: Theme.muted }
                Label { objectName: "victim"; x: 20; y: 64; width: 380; height: 60; size: Theme.title; bold: true; centred: true; shrinks: true }
                Button { objectName: "changeVictim"; enabled: !module.shotInFlight; x: 24; y: 146; width: 372; text: "Đổi người (" + module.price + " gem)" }
                Picture { x: 30; y: 360; width: 360; height: 360; source: "Effect/rays" }
                Item {
                    id: weapon
                    objectName: "weapon"

                    property bool firing: false

                    visible: false
                    x: 50; y: 380; width: 320; height: 320

                    Picture { objectName: "cannon"; width: 320; height: 320; source: "Estate/cannon" }
                    SequentialAnimation on scale {
                        running: weapon.firing
                        NumberAnimation { to: 0.82; duration: 900 }
                        NumberAnimation { to: 1; duration: 250; easing.type: Easing.OutBack }
                    }
                }
            }
            Picture {
                id: blaze
                objectName: "blaze"
                visible: false
                width: 170; height: 170
                source: "🔥"

                NumberAnimation on scale { running: blaze.visible; from: 0.85; to: 1.1; duration: 400; easing.type: Easing.SineCurve; loops: Animation.Infinite }
            }
            Rectangle {
                objectName: "shieldEffect"
                visible: false
                width: 240; height: 240
                radius: 120
                color: "#6049c8ff"
                border { width: 5; color: "#d0f2ff" }

                Picture { anchors.centerIn: parent; width: 130; height: 130; source: "🛡️" }
            }
            Picture { objectName: "explosion"; visible: false; width: 280; height: 280; source: "💥" }
            Bar { objectName: "drainingHealth"; visible: false; width: 240; height: 30; colour: Theme.red }
            Item { objectName: "shots"; anchors.fill: parent }
            Item {
                x: 230; y: 820

                Label { objectName: "spoil"; visible: false; width: 400; height: 100; size: 72; bold: true; centred: true; shrinks: true; outlined: true }
            }
        }
    }

    // The rules are made when first opened.
    Later {
        objectName: "ruleBook"
        visible: made
        anchors.fill: parent

        sourceComponent: MessageBox {
            objectName: "rules"
            title: "Thể lệ"
            dialogWidth: 1100
            text: "Mỗi lượt quay tốn " + module.price + " gem.\nQuay trúng Tấn Công, bạn được bắn một tài sản của người khác và thu về chip.\n"
                + "Bắn sập một tài sản, bạn nhận 30% giá trị của nó.\nMỗi chiếc khiên đỡ cho bạn một lần bị bắn."
        }
    }
    // What the attack shows over the estate is made with it.
    Later {
        objectName: "attackPopups"
        visible: made
        anchors.fill: parent

        sourceComponent: Item {
            // On the side panel of the attack, and raised above the list of enemies that it opens, to close it again.
            Item {
                visible: module.attacking
                anchors.fill: parent

                Button { objectName: "showEnemies"; enabled: !module.shotInFlight; x: 44; y: 384; width: 372; text: "Kẻ thù"; kind: "red" }
            }
            Popup {
                objectName: "prompt"
                title: "Tấn công!"
                closable: false
                dialogWidth: 760

                Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 160; height: 160; source: "🏴‍☠️" }
                Label { y: 170; width: parent.width; height: 100; text: "Bạn có một phát đại bác.\nHãy chọn tài sản đáng giá nhất!"; centred: true; wraps: true }
                Button { objectName: "attack"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 300; text: "Tấn công"; kind: "gold" }
            }
            Popup {
                objectName: "enemies"
                title: "Kẻ thù"
                // Clear of the button that opens and closes it.
                dialogWidth: 760
                // As tall as its rows, up to 640; an empty list keeps room to say so.
                dialogHeight: 148 + Math.min(492, Math.max(320, enemies.rowsHeight))

                List {
                    id: enemies
                    objectName: "list"
                    anchors.fill: parent
                    emptyText: "Bạn không còn kẻ thù nào"
                    row: Well {
                        width: enemies.rowWidth; height: 108

                        Picture { x: 18; y: 20; width: 68; height: 68; source: "😈" }
                        Label { objectName: "name"; x: 106; width: parent.width - 360; height: parent.height; bold: true }
                        Button { objectName: "attack"; x: parent.width - 236; y: 12; width: 220; text: "Trả đũa"; kind: "red" }
                    }
                }
            }
            Popup {
                objectName: "outcome"
                title: "Kết quả"
                closable: false
                dialogWidth: 900
                dialogHeight: 580

                Picture { objectName: "picture"; anchors.horizontalCenter: parent.horizontalCenter; width: 170; height: 170 }
                Ribbon { objectName: "destroyed"; anchors.horizontalCenter: parent.horizontalCenter; y: 110; width: 340; text: "BẮN SẬP" }
                Label { objectName: "text"; y: 204; width: parent.width; height: 130; size: 32; centred: true; wraps: true }
                Button { objectName: "ok"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } text: "Đồng Ý"; kind: "gold" }
            }
        }
    }
}
