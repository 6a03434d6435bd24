// One field of a dice table. What is put in it is printed on it; chips gather at `spot`.
import QtQuick
import "qrc:/ui"

Tap {
    id: place
    default property alias design: cloth.data
    property int type
    // Its cloth: a picture, which the places of one look share.
    property alias look: surface.source
    property point spot: Qt.point(width - 56, height / 2 + 4)

    objectName: "place" + type
    // It clicks only while betting is open.
    silent: true
    pressedScale: 0.97

    Picture { id: surface; anchors.fill: parent }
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
