// A popup with a table. Each row has one label for each column, under the column's part name.
import QtQuick
import "qrc:/ui"

Popup {
    id: table

    property var columns: []  // [part name, heading, width]
    property bool medals: false
    property alias emptyText: list.emptyText
    property alias emptyPicture: list.emptyPicture

    dialogHeight: 760

    Row {
        visible: !list.empty

        Repeater {
            model: table.columns
            Label { width: modelData[2]; height: 44; text: modelData[1]; size: Theme.small; centred: true; color: Theme.muted }
        }
    }
    List {
        id: list
        objectName: "rows"
        anchors { fill: parent; topMargin: 52 }
        spacing: 0
        row: Item {
            id: row
            property int number
            width: list.rowWidth; height: 62

            // Odd rows are banded, so that a lone first row reads as a row.
            Well { objectName: "stripe"; visible: row.number % 2 === 1; anchors.fill: parent; radius: 14 }
            Picture { visible: table.medals; x: 20; y: 9; width: 44; height: 44; source: ["🥇", "🥈", "🥉"][row.number - 1] ?? "" }
            Row {
                Repeater {
                    model: table.columns
                    Label {
                        objectName: modelData[0]
                        width: modelData[2]; height: 62
                        size: 26; centred: true; shrinks: true
                        color: index === table.columns.length - 1 ? Theme.gold : Theme.text
                    }
                }
            }
        }
    }
}
