// A prize wheel with its pointer at the top. It is drawn at 700 × 700 and scaled to the item's width.
import QtQuick
import "qrc:/ui"

Item {
    id: wheel

    property string face: "Wheels/face8"
    property var prizes: []
    // Where the first prize lies and how far each is from the one before, clockwise from the top.
    property real firstAngle: 0
    property real step: 45
    property bool isLight: true
    // "ShowWheeling" or "ShowWheelComplete" has the lights run by themselves.
    property string lights
    readonly property bool narrow: prizes.length > 10
    readonly property bool ownsParts: true

    objectName: "wheel"
    width: 680
    height: width

    Timer {
        running: wheel.visible && wheel.lights !== ""
        repeat: true
        interval: wheel.lights === "ShowWheeling" ? 110 : 600
        onTriggered: wheel.isLight = !wheel.isLight
    }
    Item {
        anchors.centerIn: parent
        width: 700; height: 700
        scale: wheel.width / 700

        Item {
            objectName: "disc"
            x: 40; y: 40
            width: 620; height: 620

            // The face and its prizes are drawn once, and a turn turns that drawing alone: drawn turned, each
            // prize's outlined text would be laid out again at every frame of a spin.
            Item {
                id: drawnOnce
                anchors.fill: parent

                Picture { objectName: "face"; anchors.fill: parent; source: wheel.face }
                Repeater {
                    model: wheel.prizes

                    Item {
                        anchors.fill: parent
                        rotation: wheel.firstAngle + index * wheel.step

                        Picture {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: wheel.narrow ? 30 : 92
                            width: wheel.narrow ? 56 : 84; height: width
                            source: modelData.icon
                        }
                        Label {
                            objectName: "prize"
                            anchors { centerIn: parent; verticalCenterOffset: wheel.narrow ? -172 : -250 }
                            rotation: wheel.narrow ? -90 : 0
                            text: modelData.text
                            size: wheel.narrow ? 32 : 46
                            bold: true; outlined: true
                        }
                    }
                }
            }
            // Squares within the face's circle, so that a turn redraws little more than the circle.
            Tiles { source: drawnOnce; round: true; pixelsPerUnit: viewport.pixelsPerUnit * wheel.width / 700 }
        }
        Picture { anchors.fill: parent; source: "Wheels/rim" }
        Repeater {
            model: 24

            Picture {
                x: 328 + 326 * Math.sin(index * Math.PI / 12)
                y: 328 - 326 * Math.cos(index * Math.PI / 12)
                width: 44; height: 44
                source: "Wheels/light"
                tint: (index % 2 === 0) === wheel.isLight ? "white" : "#a06a48"
            }
        }
        Picture { x: 315; y: -6; width: 70; height: 80; source: "Wheels/pointer" }
        Picture { anchors.centerIn: parent; width: 84; height: 84; source: "Logo/emblem" }
    }
}
