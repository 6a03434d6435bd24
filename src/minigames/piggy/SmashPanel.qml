import QtQuick
import "qrc:/ui"

Item {
    id: smash

    property string metal
    readonly property bool ownsParts: true

    objectName: "smash"
    anchors.fill: parent
    visible: false

    Picture { x: 348; y: -10; width: 640; height: 640; source: "Effect/rays" }
    MetalPicture { objectName: "pig"; x: 438; y: 100; width: 460; source: "Piggy/pig"; metal: smash.metal }
    // The hammer swings about the end of its handle, which is this item's centre.
    Item {
        objectName: "hammer"
        x: 1090; y: 370
        width: 2; height: 2

        MetalPicture { x: -170; y: -320; width: 340; metal: smash.metal }
    }
    Item {
        objectName: "burst"
        x: 438; y: 100
        width: 460; height: 460
        opacity: 0

        MetalPicture { width: 460; source: "Effect/burst"; metal: smash.metal }
        Repeater {
            model: 12

            Picture {
                x: 200 + (150 + index % 3 * 35) * Math.cos(index * Math.PI / 6)
                y: 200 + (150 + index % 3 * 35) * Math.sin(index * Math.PI / 6)
                width: 60; height: 60
                source: "Icon/coin"
            }
        }
    }
    IconButton { objectName: "back"; icon: "Icon/back" }
    Well {
        y: 100
        width: 230; height: 110

        MetalPicture { x: 12; y: 12; width: 86; metal: smash.metal }
        Label { objectName: "hammers"; x: 100; width: 120; height: 110; size: 52; bold: true; centred: true; shrinks: true; color: Theme.gold }
    }
    Button { objectName: "again"; x: 478; y: 556; width: 380; height: 92; size: Theme.large; text: "Đập Tiếp"; kind: "gold" }
    Well {
        objectName: "outOfHammers"
        x: 318; y: 546
        width: 700; height: 112
        radius: 56

        Label { x: 40; height: parent.height; text: "Bạn đã hết búa"; size: Theme.large; bold: true }
        Button { objectName: "moreHammers"; x: 356; y: 12; width: 330; height: 86; size: Theme.large; kind: "gold" }
    }
}
