// Words printed on a bet place. They turn dark on a place that is lit.
import QtQuick
import "qrc:/ui"

Label {
    property color colour: Theme.text

    objectName: "words"
    bold: true
    centred: true
    outlined: !parent.lit
    color: parent.lit ? Theme.ink : colour
}
