// One bet place of the board: a pair of horses.
import QtQuick
import "qrc:/ui"

Tap {
    id: place

    property string slot
    property bool taken: false

    objectName: "slot" + slot
    width: 236
    height: 166

    Rectangle {
        anchors.fill: parent
        radius: 22
        border { width: place.taken ? 5 : 2; color: place.taken ? Theme.gold : Theme.trim }
        gradient: Gradient {
            GradientStop { position: 0; color: place.taken ? "#2fb878" : "#1a8556" }
            GradientStop { position: 1; color: Theme.deepFelt }
        }
    }
    HorseNumber { x: 14; y: 14; width: 56; number: Number(place.slot[0]) }
    HorseNumber { x: 76; y: 14; width: 56; number: Number(place.slot[2]) }
    Label { objectName: "ratio"; x: 136; y: 14; width: 92; height: 56; size: 40; bold: true; centred: true; shrinks: true; outlined: true; color: Theme.gold }
    Picture { objectName: "coin"; x: 22; y: 78; width: 30; height: 30; source: "Icon/coin" }
    Label { objectName: "crowd"; x: 60; y: 76; width: 152; height: 34; size: Theme.small; horizontalAlignment: Text.AlignRight; text: "0" }
    Well { x: 12; y: 114; width: 212; height: 40 }
    Label { x: 24; y: 114; height: 40; size: Theme.small; text: "Cược"; color: Theme.muted }
    Label { objectName: "staked"; x: 92; y: 114; width: 120; height: 40; bold: true; shrinks: true; horizontalAlignment: Text.AlignRight; color: Theme.gold; text: "0" }
}
