// A chip with an amount on it: a stake, a win, the pot.
import QtQuick
import "qrc:/ui"

Item {
    id: chip

    property alias text: amount.text

    width: 96
    height: width

    Picture { anchors.fill: parent; source: "Chip/chip4" }
    Label {
        id: amount
        objectName: "amount"
        anchors { centerIn: parent; verticalCenterOffset: -2 }
        size: Math.round(chip.width / 4)
        font.letterSpacing: -1
        bold: true
        color: Theme.ink
    }
}
