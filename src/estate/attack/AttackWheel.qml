// Twelve sectors: sector s lies under the pointer when the part "wheel" has turned s × 30° anticlockwise.
import QtQuick
import "qrc:/ui"

Item {
    id: frame

    property bool spinning: false
    property int lit: 0

    width: 700; height: 700

    Picture { anchors.centerIn: parent; width: 880; height: 880; source: "Effect/rays" }
    Picture {
        objectName: "wheel"
        width: 700; height: 700
        source: "Estate/wheel"

        Repeater {
            model: 12

            Item {
                anchors.fill: parent
                rotation: index * 30

                Picture { x: 308; y: 64; width: 84; height: 84; source: ["💰", "⚔️", "🛡️", "🔄"][index % 4] }
            }
        }
    }
    Repeater {
        model: 24

        Rectangle {
            x: 341 + 322 * Math.sin(index * Math.PI / 12); y: 341 - 322 * Math.cos(index * Math.PI / 12)
            width: 18; height: 18
            radius: 9
            color: !frame.spinning || (index + frame.lit) % 3 === 0 ? "#fff6c8" : Theme.deepGold
        }
    }
    NumberAnimation on lit { running: frame.spinning; from: 0; to: 3; duration: 360; loops: Animation.Infinite }
    Logo { objectName: "logo"; anchors.centerIn: parent; width: 110; height: 110 }
    Picture { x: 315; y: -30; width: 70; height: 90; source: "Estate/pointer" }
    Panel {
        objectName: "result"
        visible: false
        width: 400; height: 110
        radius: 55

        Picture { objectName: "picture"; x: 28; y: 17; width: 76; height: 76 }
        Label { objectName: "text"; x: 112; width: 264; height: 110; size: 44; bold: true; centred: true; shrinks: true; color: Theme.gold }
    }
}
