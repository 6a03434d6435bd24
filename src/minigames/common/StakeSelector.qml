// A row of chips of which one is chosen. Each is a part named after its amount: "stake10K".
import QtQuick
import "qrc:/ui"

Row {
    id: row
    // The first so many of the stakes, in their order, which is also the order of the chip pictures.
    property var amounts: ["10K", "100K", "500K", "1M", "10M", "100M", "500M"]
    property real chipSize: 96
    property bool silent: false

    spacing: 10

    Repeater {
        model: row.amounts

        Tap {
            id: button
            readonly property string amount: modelData
            property bool covered: true

            objectName: "stake" + amount
            width: row.chipSize; height: width
            silent: row.silent

            Item {
                y: button.covered ? 0 : -8
                width: parent.width; height: parent.height

                Rectangle {
                    visible: !button.covered
                    anchors { fill: parent; margins: -4 }
                    radius: width / 2
                    color: "#80ffd766"
                    border { width: 3; color: Theme.gold }
                }
                BetChip { objectName: "face"; width: parent.width; pictureIndex: index; text: button.amount }
                Rectangle {
                    visible: button.covered
                    anchors { fill: parent; margins: 1 }
                    radius: width / 2
                    color: "#5912081c"
                }
            }
        }
    }
}
