// The Bầu cua mat: the dish in the middle, three faces on either side of it, and the pairs at the edges.
import QtQuick
import "qrc:/ui"
import "qrc:/minigames/common"

DiceRoom {
    id: room
    readonly property var names: ["CÁ", "TÔM", "BẦU", "NAI", "CUA", "GÀ"]

    title: "BẦU CUA"
    cloth: "BauCua/mat"
    clockCentre: Qt.point(800, 440)
    clockSize: 170

    Repeater {
        model: [1, 3, 5, 4, 2, 6]

        BetPlace {
            type: modelData
            x: index < 3 ? 352 : 984; y: 132 + index % 3 * 208
            width: 264; height: 200
            look: "BauCua/place" + modelData
            Picture { x: 14; y: 14; width: 140; height: 140; source: "BauCua/face" + modelData }
            PlaceLabel { x: 14; y: 150; width: 140; text: room.names[modelData - 1]; size: 32 }
        }
    }
    Repeater {
        model: [[1, 3], [3, 5], [1, 5], [4, 2], [6, 2], [4, 6]]

        BetPlace {
            type: 10 * modelData[0] + modelData[1]
            x: index < 3 ? 128 : 1256; y: 132 + index % 3 * 208
            width: 216; height: 200
            look: "BauCua/placePair"
            spot: Qt.point(width - 58, 86)
            Picture { x: 14; y: 12; width: 76; height: 76; source: "BauCua/face" + modelData[0] }
            Picture { x: 26; y: 78; width: 76; height: 76; source: "BauCua/face" + modelData[1] }
            PlaceLabel {
                y: 156; width: parent.width
                text: room.names[modelData[0] - 1] + ":" + room.names[modelData[1] - 1]
                size: 26
            }
        }
    }

    dice: [
        Picture {
            objectName: "openDish"
            visible: false
            x: 630; y: 270; width: 340; height: 340
            source: "Dice/plate"
            Repeater {
                model: 3
                Picture { objectName: "die" + index; x: [116, 60, 172][index]; y: index ? 162 : 56; width: 108; height: 108 }
            }
        },
        Picture {
            objectName: "coveredDish"
            visible: false
            width: 340; height: 340
            source: "Dice/plate"
            Picture { anchors.centerIn: parent; width: 296; height: 296; source: "Dice/bowl" }
        }
    ]
}
