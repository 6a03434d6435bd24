// A betting chip. Its picture carries no amount, so one set serves the stakes and the denominations.
import QtQuick
import "qrc:/ui"

Item {
    id: chip
    property int pictureIndex: 0
    property bool isBot: false
    property alias text: amount.text

    objectName: isBot ? "crowdChip" : "chip"
    // On the table, where a full stack with the stake label at its foot fits within the lowest of the places.
    width: 76
    height: width

    Picture { anchors.fill: parent; source: (chip.isBot ? "Chip/crowd" : "Chip/chip") + chip.pictureIndex }
    Label {
        id: amount
        anchors { centerIn: parent; verticalCenterOffset: -2 }
        size: Math.round(chip.width * (text.length > 3 ? 0.25 : 0.3))
        font.letterSpacing: -1
        bold: true
        color: chip.isBot ? Theme.text : Theme.ink
    }
}
