// An estate's map, drawn at 1120 × 740 and scaled to fit whatever size it is given.
import QtQuick
import "qrc:/ui"

Item {
    id: map

    property bool tappable: false
    readonly property bool ownsParts: true

    implicitWidth: 1120
    implicitHeight: 740

    Item {
        anchors.centerIn: parent
        width: 1120; height: 740
        scale: Math.min(map.width / width, map.height / height)

        Picture { anchors.fill: parent; source: "Estate/land" }
        Repeater {
            // The middle of each spot's foot, and the size of what stands on it.
            model: [[560, 236, 210], [230, 250, 150], [890, 250, 150], [200, 478, 150], [560, 478, 150],
                    [920, 478, 150], [370, 668, 130], [750, 668, 130]]

            Tap {
                objectName: "spot" + index
                x: modelData[0] - width / 2; y: modelData[1] - modelData[2]
                width: 250; height: modelData[2] + 60
                takesTaps: map.tappable

                Picture {
                    id: building
                    objectName: "picture"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: modelData[2]; height: width
                    source: index ? "Estate/plot" : "🏠"
                }
                Rectangle {
                    objectName: "add"
                    visible: false
                    anchors { centerIn: building; verticalCenterOffset: 14 }
                    width: 60; height: 60
                    radius: 30
                    color: Theme.deepGold
                    border { width: 3; color: Theme.text }

                    Picture { anchors.centerIn: parent; width: 36; height: 36; source: "Icon/plus" }
                }
                Well {
                    objectName: "info"
                    visible: false
                    y: building.height - 4
                    width: parent.width; height: 62
                    radius: 14

                    Label { objectName: "level"; x: 10; width: 104; height: 40; size: Theme.small; shrinks: true }
                    Picture { x: 114; y: 8; width: 24; height: 24; source: "Icon/chip" }
                    Label { objectName: "revenue"; x: 142; width: 102; height: 40; size: Theme.small; color: Theme.gold; shrinks: true }
                    Bar { objectName: "health"; x: 10; y: 40; width: 230; height: 14; colour: fill < 0.5 ? Theme.error : Theme.good }
                }
            }
        }
        Well {
            objectName: "shield"
            visible: false
            x: 20; y: 18; width: 130; height: 60

            Picture { x: 12; y: 8; width: 44; height: 44; source: "🛡️" }
            Label { objectName: "count"; x: 60; width: 60; height: 60; bold: true; centred: true }
        }
    }
}
