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

    // The box and its well, drawn once for all the places.
    Picture { anchors.fill: parent; stretch: true; source: place.taken ? "Horses/slotTaken" : "Horses/slot" }
    HorseNumber { x: 14; y: 14; width: 56; number: Number(place.slot[0]) }
    HorseNumber { x: 76; y: 14; width: 56; number: Number(place.slot[2]) }
    Label { objectName: "ratio"; x: 136; y: 14; width: 92; height: 56; size: 40; bold: true; centred: true; shrinks: true; outlined: true; color: Theme.gold }
    Picture { objectName: "coin"; x: 22; y: 78; width: 30; height: 30; source: "Icon/coin" }
    Label { objectName: "crowd"; x: 60; y: 76; width: 152; height: 34; size: Theme.small; horizontalAlignment: Text.AlignRight; text: "0" }
    Label { x: 24; y: 114; height: 40; size: Theme.small; text: "Cược"; color: Theme.muted }
    Label { objectName: "staked"; x: 92; y: 114; width: 120; height: 40; bold: true; shrinks: true; horizontalAlignment: Text.AlignRight; color: Theme.gold; text: "0" }
}
