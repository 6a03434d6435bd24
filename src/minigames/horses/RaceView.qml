// The track. The room's list of stakes covers its left sixth, where the tiles are taken away. In a
// window wider than the canvas it runs on into the band at the right.
import QtQuick
import "qrc:/ui"

Item {
    visible: false
    width: 1600 + Math.max(0, (viewport.width - 1600) / 2)
    height: 780
    clip: true

    Item {
        objectName: "tiles"
        anchors.fill: parent
        // Each is a little wider than its step, so that no seam shows between two.
        Repeater {
            model: 3
            Item {
                x: index * 800; width: 800; height: 780
                Picture { width: 802; height: 780; stretch: true; source: "Horses/track" }
            }
        }
    }
    Item {
        objectName: "targetLine"
        visible: false
        x: 1252; y: 170

        Later {
            sourceComponent: Grid {
                columns: 2
                Repeater { model: 48; Rectangle { width: 23.5; height: 23.5; color: (index + (index >> 1)) % 2 ? "#1d1a26" : "white" } }
            }
        }
        Panel {
            x: -62; y: -72; width: 170; height: 64
            radius: 16
            Label { anchors.fill: parent; text: "🏁 ĐÍCH"; bold: true; centred: true; color: Theme.gold }
        }
    }
    Item {
        objectName: "horses"
        anchors.fill: parent
        Repeater { model: 6; Horse { objectName: "horse" + number; x: 290; y: 122 + index * 94; number: index + 1 } }
    }
    Item {
        id: confetti
        objectName: "confetti"
        property real fall: 0
        visible: false

        NumberAnimation on fall { running: confetti.visible; loops: Animation.Infinite; from: 0; to: 780; duration: 3200 }
        Later {
            sourceComponent: Item {
                Repeater {
                    model: 70
                    Rectangle {
                        x: 290 + index * 467 % 1290; y: (index * index * 53 + confetti.fall) % 780
                        width: 18; height: 10
                        rotation: index * 40 + y
                        color: [Theme.gold, Theme.red, "white", "#2b6fe0", Theme.good][index % 5]
                    }
                }
            }
        }
    }
}
