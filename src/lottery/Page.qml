// The frame of each of the lottery's panels.
import QtQuick
import "qrc:/ui"

Panel {
    readonly property bool ownsParts: true

    visible: false
    x: 110; y: 124
    width: 1380; height: 756
}
