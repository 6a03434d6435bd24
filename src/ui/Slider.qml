import QtQuick
import QtQuick.Templates as T

T.Slider {
    id: slider

    implicitWidth: 560
    implicitHeight: Theme.target
    snapMode: T.Slider.SnapAlways

    background: Bar {
        x: 26; y: (slider.height - height) / 2
        width: slider.width - 52
        fill: slider.position
    }
    handle: Rectangle {
        x: slider.position * (slider.width - width); y: (slider.height - height) / 2
        width: 56; height: 56
        radius: 28
        color: slider.pressed ? Theme.deepGold : Theme.gold
        border { width: 4; color: Theme.text }
    }
}
