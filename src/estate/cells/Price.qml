// An amount of chips or gems behind its icon.
import QtQuick
import "qrc:/ui"

Row {
    id: price

    property alias text: amount.text
    property bool gems: false

    spacing: 6

    Picture { y: 3; width: 30; height: 30; source: price.gems ? "Icon/gem" : "Icon/chip" }
    Label { id: amount; height: 36; size: Theme.small; bold: true; color: Theme.gold }
}
