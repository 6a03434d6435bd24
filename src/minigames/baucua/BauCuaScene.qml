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
    // Below the clock, between the two columns of faces.
    noticeArea: Qt.rect(626, 536, 348, 134)

    Repeater {
        model: [1, 3, 5, 4, 2, 6]

        BetPlace {
            type: modelData
            x: index < 3 ? 352 : 984; y: 132 + index % 3 * 208
            width: 264; height: 200
            look: "BauCua/place" + modelData
            spot: Qt.point(200, 104)
            Picture { objectName: "emblem"; x: 14; y: 14; width: 124; height: 124; source: "BauCua/face" + modelData }
            PlaceLabel { x: 14; y: 144; width: 124; text: room.names[modelData - 1]; size: 32 }
        }
    }
    Repeater {
        model: [[1, 3], [3, 5], [1, 5], [4, 2], [6, 2], [4, 6]]

        BetPlace {
            type: 10 * modelData[0] + modelData[1]
            x: index < 3 ? 128 : 1256; y: 132 + index % 3 * 208
            width: 216; height: 200
            look: "BauCua/placePair"
            spot: Qt.point(154, 86)
            // The two faces, one tucked under the other.
            Item {
                objectName: "emblem"
                x: 14; y: 12; width: 78; height: 134
                Picture { width: 68; height: 68; source: "BauCua/face" + modelData[0] }
                Picture { x: 10; y: 66; width: 68; height: 68; source: "BauCua/face" + modelData[1] }
            }
            PlaceLabel {
                y: 152; width: parent.width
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
