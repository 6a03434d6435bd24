// The Tài xỉu table: the two sides with the plate between them, then the sums, then the faces.
import QtQuick
import "qrc:/ui"
import "qrc:/minigames/common"

DiceRoom {
    title: "TÀI XỈU"
    cloth: "Dice/table"
    clockCentre: Qt.point(800, 52)
    // Between the title and the clock, above the places.
    noticeArea: Qt.rect(316, 6, 424, 90)
    // The clock takes the middle of the top edge.
    bannerLeft: 870; bannerWidth: 460

    component Side: BetPlace {
        property alias text: name.text
        property alias sums: range.text

        y: 132
        width: 536; height: 216
        spot: Qt.point(width - 120, height / 2 + 10)
        PlaceLabel { id: name; x: 30; y: 22; width: 290; size: 104; colour: Theme.gold }
        PlaceLabel { id: range; x: 30; y: 150; width: 290; size: Theme.large }
    }

    Side { type: -1; x: 128; text: "XỈU"; sums: "4 – 10"; look: "Dice/placeXiu" }
    Picture { x: 680; y: 120; width: 240; height: 240; source: "Dice/plate" }
    // Until the first throw.
    Picture { visible: thrown.count > 0 && !thrown.itemAt(0).visible; x: 698; y: 138; width: 204; height: 204; source: "Dice/bowl" }
    Side { type: 0; x: 936; text: "TÀI"; sums: "11 – 17"; look: "Dice/placeTai" }

    Repeater {
        model: 14

        BetPlace {
            type: 14 + index
            x: 128 + index % 7 * 193; y: 360 + Math.floor(index / 7) * 130
            width: 186; height: 122
            look: "Dice/placeSum"
            // The stake label spans the foot of the place, below the words.
            spot: Qt.point(120, 77)
            PlaceLabel { x: 10; y: 2; width: 82; text: "Tổng"; size: Theme.small }
            PlaceLabel {
                x: 10; y: 32; width: 82
                text: 4 + index
                size: 44
                colour: index < 7 ? "#bfe2ff" : "#ffd0b8"
            }
        }
    }
    Repeater {
        model: 6

        BetPlace {
            type: 1 + index
            x: 128 + index * 225.2; y: 620
            width: 218; height: 128
            look: "Dice/placeFace"
            spot: Qt.point(150, 78)
            Picture { objectName: "emblem"; x: 16; y: 8; width: 80; height: 80; source: "Dice/face" + (1 + index) }
        }
    }

    dice: Item {
        objectName: "dice"
        anchors.fill: parent

        Repeater { model: 3; Item { objectName: "rollPoint" + index; x: 560 + index * 240; y: index === 1 ? 440 : 480 } }
        Repeater { model: 3; Item { objectName: "resultPoint" + index; x: [800, 764, 836][index]; y: index ? 268 : 198 } }
        Repeater {
            id: thrown
            model: 3
            Picture { objectName: "die" + index; visible: false; width: 200; height: 200; source: "Dice/face" + (1 + 2 * index) }
        }
    }
}
