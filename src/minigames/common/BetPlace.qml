// One field of a dice table. What is put in it is printed on it; chips gather at `spot`.
import QtQuick
import "qrc:/ui"

Tap {
    id: place
    default property alias design: cloth.data
    property int type
    property color colour: "#0c5a3b"
    property point spot: Qt.point(width - 56, height / 2 + 4)

    objectName: "place" + type
    // It clicks only while betting is open.
    silent: true
    pressedScale: 0.97

    Rectangle {
        anchors.fill: parent
        radius: 18
        border { width: 2; color: Theme.trim }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(place.colour, 1.25) }
            GradientStop { position: 1; color: Qt.darker(place.colour, 1.3) }
        }
        Rectangle { anchors { fill: parent; margins: 6 } radius: 13; color: "transparent"; border.color: Theme.line }
    }
    // Made when the place is first lit.
    Later {
        id: highlight
        objectName: "highlight"
        visible: false
        anchors { fill: parent; margins: -3 }

        sourceComponent: Rectangle {
            radius: 21
            border { width: 6; color: "#fff3b8" }
            gradient: Gradient {
                GradientStop { position: 0; color: "#f2ffe488" }
                GradientStop { position: 1; color: "#e6f2ab2e" }
            }
        }
    }
    Item { id: cloth; readonly property bool lit: highlight.visible; anchors.fill: parent }
    Item { objectName: "spot"; x: place.spot.x; y: place.spot.y }
}
