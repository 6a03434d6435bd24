import QtQuick
import "qrc:/ui"
import "qrc:/shop/purchase"

Item {
    readonly property bool ownsParts: true

    objectName: "specialWheelPopup"
    anchors.fill: parent
    visible: false

    component Way: Well {
        property alias icon: picture.source
        property alias caption: words.text
        property alias labelName: amount.objectName

        width: 570; height: 236

        Picture { id: picture; x: 24; y: 20; width: 84; height: 84 }
        Label { id: words; x: 124; y: 14; height: 40; color: Theme.muted }
        Label { id: amount; x: 124; y: 52; width: 420; height: 60; size: 48; bold: true; color: Theme.gold }
    }
    component Pack: Tap {
        property alias text: caption.text

        width: 400; height: 290

        Well { anchors.fill: parent }
        Picture { x: 110; y: 14; width: 180; height: 170; source: "Game/wheel" }
        Rectangle {
            x: 40; y: 194
            width: 320; height: 76
            radius: 38
            color: Theme.raised
            border { width: 2; color: Theme.trim }

            Label { id: caption; anchors.centerIn: parent; size: Theme.large; bold: true }
        }
    }

    Popup {
        objectName: "panel"
        visible: true
        title: "Vòng quay VIP"
        dialogWidth: 1400
        dialogHeight: 850

        // The rays over the dialog's own gradient, opaque: a spin draws again nothing of what lies under the dialog.
        Picture { width: 700; height: 700; source: "Wheels/backdrop" }
        PrizeWheel { x: 10; y: 10; face: "Wheels/face18"; step: -20 }
        Column {
            x: 750
            spacing: 12

            Row {
                spacing: 14

                Balance { objectName: "moreChips"; labelName: "chips"; width: 310; buyable: true }
                Balance { labelName: "gems"; width: 246; icon: "Icon/gem"; silent: true }
            }
            Row {
                height: 104
                spacing: 16

                Picture { x: 24; y: 12; width: 80; height: 80; source: "🍀" }
                Label { objectName: "luck"; height: parent.height; size: 46; bold: true; color: Theme.good }
            }
            Way {
                icon: "🎟️"; caption: "Lượt quay của bạn"; labelName: "turns"

                Button { objectName: "spinWithTurn"; x: 20; y: 124; width: 300; height: 92; size: Theme.title; text: "QUAY"; kind: "gold"; silent: true }
                Button { objectName: "moreTurns"; x: 334; y: 124; width: 216; height: 92; text: "Mua lượt"; kind: "green" }
            }
            Way {
                icon: "Icon/chip"; caption: "Chip cho mỗi lần quay"; labelName: "cost"

                Button { objectName: "spinWithChips"; x: 20; y: 124; width: 530; height: 92; size: Theme.large; text: "Quay bằng chip"; silent: true }
            }
        }
    }
    Popup {
        objectName: "buyTurns"
        title: "Mua lượt quay"
        dialogWidth: 984
        dialogHeight: 640

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30

            Pack { objectName: "packOne"; text: "Mua 1 lượt" }
            Pack { objectName: "packFive"; text: "Mua 5 lượt" }
        }
        BuyTurnSpecialWheelByCard { y: 320 }
    }
}
