// A day's prizes on a paper sheet, between the arrows that turn the page.
import QtQuick
import "qrc:/ui"
import "qrc:/lottery"

Item {
    readonly property bool ownsParts: true

    anchors.fill: parent

    Label { objectName: "title"; x: 40; y: 14; width: 1300; height: 70; size: Theme.large; bold: true; centred: true; color: Theme.gold }
    GreyableButton { objectName: "newer"; x: 20; y: 360; width: 90; height: 90; text: "‹"; size: 64; litKind: "green"; silent: true }
    GreyableButton { objectName: "older"; x: 1270; y: 360; width: 90; height: 90; text: "›"; size: 64; litKind: "green"; silent: true }
    Label { visible: !prizes.visible; anchors.centerIn: parent; text: "Chưa có kết quả"; size: Theme.large; color: Theme.muted }
    Column {
        id: prizes
        objectName: "prizes"
        x: 130; y: 92
        spacing: 4

        Repeater {
            model: [1, 1, 2, 6, 4, 6, 3, 4]

            Rectangle {
                id: prize

                readonly property int rank: index
                readonly property int count: modelData

                width: 1120; height: 76
                radius: 12
                color: rank % 2 ? "#f3e4c2" : Theme.text

                Rectangle { width: 190; height: parent.height; radius: 12; color: prize.rank ? Theme.deepRed : Theme.red }
                Cell { objectName: "label" + prize.rank; width: 190; bold: true }
                Repeater {
                    model: prize.count

                    Cell {
                        property bool hit: false

                        objectName: "prize" + prize.rank + "_" + index
                        x: 196 + index * width
                        width: 918 / prize.count
                        size: prize.rank ? Theme.large : 52
                        bold: true
                        color: prize.rank ? Theme.ink : Theme.red

                        Rectangle {
                            visible: parent.hit
                            z: -1
                            anchors.centerIn: parent
                            width: parent.contentWidth + 28; height: 62
                            radius: 31
                            color: Theme.gold
                        }
                    }
                }
            }
        }
    }
}
