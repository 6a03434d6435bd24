// A horse with its jockey, facing right.
import QtQuick
import "qrc:/ui"

Item {
    id: horse

    property int number: 1
    property bool stand: true
    property real stride: 0
    readonly property real swing: stand ? 0 : 1
    readonly property color coat: ["#c9783a", "#fff6ea", "#7a4a2c", "#e8b968", "#6c6874", "#b4522a"][number - 1]

    component Leg: Picture {
        property real lag
        y: 78; width: 24; height: 52
        source: "Horses/leg"
        tint: horse.coat
        transformOrigin: Item.Top
        rotation: horse.swing * 50 * Math.sin(horse.stride + lag)
    }

    width: 190
    height: 130

    NumberAnimation on stride {
        running: horse.visible && !horse.stand
        loops: Animation.Infinite
        from: horse.number; to: horse.number + 2 * Math.PI
        duration: 380 + 9 * horse.number
    }
    // A horse of the race is made when the race is first shown.
    Later {
        sourceComponent: Item {
            width: 190; height: 130

            Rectangle { x: 30; y: 120; width: 126; height: 14; radius: 7; color: "#38000000" }
            Item {
                y: horse.swing * (3 * Math.cos(horse.stride) - 3)
                width: 190; height: 130
                rotation: horse.swing * 2.5 * Math.sin(horse.stride)

                Leg { x: 54; lag: 0.7 }
                Leg { x: 102; lag: 3.8 }
                Leg { x: 42; lag: 0 }
                Leg { x: 114; lag: 3.1 }
                // The body and its rider keep still within the swaying frame: they are drawn once, and each
                // frame turns that drawing alone.
                Item {
                    id: still
                    anchors.fill: parent

                    Picture { anchors.fill: parent; source: "Horses/body"; tint: horse.coat }
                    HorseNumber { id: cloth; x: 66; y: 54; width: 36; number: horse.number }
                    Picture { anchors.fill: parent; source: "Horses/rider" }
                    Picture { anchors.fill: parent; source: "Horses/silks"; tint: cloth.color }
                }
                Strips { source: still }
            }
        }
    }
}
