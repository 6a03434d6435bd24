// A share from 0 to 1 as an arc, clockwise from the top: a turn timer.
import QtQuick
import QtQuick.Shapes

Shape {
    id: ring

    property real fill: 1
    property real thickness: 9
    property color colour: fill > 0.3 ? Theme.good : Theme.red

    ShapePath {
        strokeColor: ring.colour
        strokeWidth: ring.thickness
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap

        PathAngleArc {
            centerX: ring.width / 2; centerY: ring.height / 2
            radiusX: (ring.width - ring.thickness) / 2; radiusY: radiusX
            startAngle: -90
            sweepAngle: 360 * ring.fill
        }
    }
}
