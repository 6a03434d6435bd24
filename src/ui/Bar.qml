// A share from 0 to 1, filling from the left.
import QtQuick

Rectangle {
    id: bar

    property real fill: 0
    property color colour: Theme.gold

    implicitWidth: 200
    implicitHeight: 18
    radius: height / 2
    color: Theme.deepNight
    border { width: 1; color: Theme.line }

    Rectangle {
        visible: bar.fill > 0
        width: Math.max(height, bar.width * bar.fill)
        height: bar.height
        radius: bar.radius
        color: bar.colour
    }
}
