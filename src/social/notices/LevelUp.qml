// A new level is celebrated mid-screen. Mere experience shows small at the left edge, under a card room's exit
// button and its number, bet and host lines and above the seats; it swells rightwards and down, away from them.
import QtQuick
import "qrc:/ui"

Item {
    objectName: "levelUp"
    width: 1600
    height: 900
    z: Theme.layer.offers

    Item {
        id: gain

        property bool newLevel: false

        objectName: "gain"
        visible: false
        x: newLevel ? 800 : 10; y: newLevel ? 400 : 102

        Item {
            visible: gain.newLevel

            Rectangle { x: -270; y: -270; width: 540; height: 540; radius: 270; color: "#e612081c"; border { width: 3; color: Theme.trim } }
            Picture { x: -230; y: -270; width: 460; height: 460; source: "Effect/rays" }
            Picture { x: -140; y: -180; width: 280; height: 280; source: "Social/level" }
            Label { objectName: "level"; x: -80; y: -100; width: 160; height: 120; size: 92; bold: true; centred: true; outlined: true; shrinks: true }
            Picture { x: -220; y: 56; width: 440; height: 100; stretch: true; source: "Effect/ribbon" }
            Label { x: -200; y: 62; width: 400; height: 70; text: "LÊN CẤP"; size: Theme.title; bold: true; centred: true; outlined: true; color: Theme.gold }
            Well {
                x: -width / 2; y: 164
                width: bonus.width + 96; height: 64
                radius: 32
                color: Theme.deepNight

                Picture { x: 10; y: 8; width: 48; height: 48; source: "Icon/chip" }
                Label { id: bonus; objectName: "bonus"; x: 70; height: 64; size: Theme.large; bold: true; color: Theme.gold }
            }
        }
        Panel {
            objectName: "plaque"
            visible: !gain.newLevel
            // Small at rest, so that swollen to twice its size it still ends short of the marks that a card table
            // shows beside its left seat.
            width: experience.width + 36; height: 48

            Label { id: experience; objectName: "experience"; anchors.centerIn: parent; size: Theme.small; bold: true; color: Theme.good }
        }
    }
}
