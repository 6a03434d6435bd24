// One half of the quick dice board.
import QtQuick
import "qrc:/ui"

Item {
    id: side

    property string name
    property string range
    property color light
    property color dark
    property string dot
    property bool silent: false
    readonly property bool ownsParts: true

    width: 410
    height: 420

    Rectangle {
        anchors.fill: parent
        radius: 44
        border { width: 2; color: Theme.trim }
        gradient: Gradient {
            GradientStop { position: 0; color: side.light }
            GradientStop { position: 1; color: side.dark }
        }
    }
    Item {
        id: effect
        objectName: "effect"
        visible: false
        anchors.fill: parent

        Later {
            anchors.fill: parent
            sourceComponent: Item {
                Rectangle { anchors { fill: parent; margins: -10 } radius: 54; color: "#40ffd766"; border { width: 10; color: Theme.gold } }
                Picture {
                    x: 70; y: -55; width: 270; height: 270
                    source: "Effect/rays"
                    RotationAnimation on rotation { running: effect.visible; loops: Animation.Infinite; from: 0; to: 360; duration: 9000 }
                }
            }
        }
    }
    Rectangle { objectName: "frame"; anchors.fill: parent; radius: 44; color: "transparent"; border { width: 6; color: "#fa8e16" } }

    Label { y: 18; width: parent.width; height: 120; text: side.name; size: 100; bold: true; centred: true; outlined: true; color: effect.visible ? "white" : Theme.gold }
    Picture { x: 34; y: 146; width: 32; height: 32; source: side.dot }
    Label { x: 76; y: 142; height: 40; text: side.range; size: 26 }
    Row {
        anchors { right: parent.right; rightMargin: 34 }
        y: 142
        spacing: 8
        Picture { y: 4; width: 32; height: 32; source: "Icon/user" }
        Label { objectName: "players"; height: 40; size: 26; text: "0" }
    }
    Label { objectName: "total"; x: 24; y: 188; width: 362; height: 62; size: 46; bold: true; centred: true; shrinks: true; text: "0" }
    Well { x: 30; y: 260; width: 350; height: 84; radius: 42 }
    Label { objectName: "composed"; visible: !choose.visible; x: 50; y: 260; width: 310; height: 84; size: 40; bold: true; centred: true; shrinks: true; color: Theme.gold }
    Button { id: choose; objectName: "choose"; x: 30; y: 260; width: 350; height: 84; kind: "green"; text: "Chọn " + side.name; silent: side.silent }
    Label { x: 40; y: 356; height: 48; text: "Đã cược"; size: Theme.small }
    Label { objectName: "own"; x: 150; y: 356; width: 220; height: 48; size: 32; bold: true; shrinks: true; horizontalAlignment: Text.AlignRight; text: "$0" }
    Label {
        objectName: "win"
        x: 5; y: 270; width: 400; height: 80
        size: 54; bold: true; centred: true; shrinks: true; outlined: true
        color: Theme.good

        Rectangle { visible: parent.text !== ""; z: -1; anchors.fill: parent; radius: 40; color: Theme.deepNight; border { width: 3; color: Theme.good } }
    }
}
