// One of the three pigs to choose from.
import QtQuick
import "qrc:/ui"

Panel {
    id: stall

    property string metal
    property alias title: name.text
    property color colour

    objectName: metal
    width: 428; height: 650
    gradient: Gradient {
        GradientStop { position: 0; color: stall.colour }
        GradientStop { position: 1; color: Theme.deepNight }
    }

    Picture { x: 24; y: 40; width: 380; height: 380; source: "Effect/rays"; opacity: 0.6 }
    Label { id: name; y: 16; width: parent.width; height: 60; size: Theme.title; bold: true; centred: true; outlined: true }
    MetalPicture { x: 54; y: 70; width: 320; source: "Piggy/pig"; metal: stall.metal }
    IconButton { objectName: "info"; visible: stall.metal !== "iron"; x: 336; y: 10; icon: "Icon/info" }
    Well {
        x: 20; y: 392
        width: 388; height: 128

        Fact { x: 18; y: 10; width: 352; text: "Chip tối đa"; value: "0"; labelName: "maxChips" }
        Fact { x: 18; y: 66; width: 296; text: "Búa của bạn"; value: "0"; labelName: "hammers" }
        MetalPicture { x: 320; y: 66; width: 52; metal: stall.metal }
    }
    Button { objectName: "action"; x: 44; y: 538; width: 340; height: 90; size: Theme.large; text: "Đập Heo" }
}
