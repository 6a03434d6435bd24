// Says that something is on its way.
import QtQuick

Picture {
    id: spinner

    width: 96
    height: 96
    source: "Icon/chip"

    NumberAnimation on rotation { running: spinner.visible; from: 0; to: 360; duration: 1100; loops: Animation.Infinite }
}
