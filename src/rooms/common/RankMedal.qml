// A finishing place, from first to last of four.
import QtQuick
import "qrc:/ui"

Rectangle {
    id: medal

    property int rank: 1

    objectName: "rank"
    visible: false
    width: 112; height: 48
    radius: 24
    color: [Theme.gold, "#d5dbe6", "#e0955a", "#6d6478"][rank - 1]
    border { width: 2; color: Theme.text }

    Label {
        anchors.fill: parent
        text: ["NHẤT", "NHÌ", "BA", "BÉT"][medal.rank - 1]
        bold: true
        centred: true
        color: medal.rank < 4 ? Theme.ink : Theme.text
    }
}
