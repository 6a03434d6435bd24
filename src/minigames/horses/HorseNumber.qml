// A horse's number on its racing colour.
import QtQuick
import "qrc:/ui"

Picture {
    property int number: 1
    readonly property color color: ["#e02b3c", "#2b6fe0", "#f5c518", "#1fa85a", "#9a4ce0", "#f07818"][number - 1]

    width: 52
    height: width
    source: "Horses/number" + number
}
