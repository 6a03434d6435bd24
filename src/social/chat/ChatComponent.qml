import QtQuick
import "qrc:/ui"

Item {
    objectName: "ChatComponent"
    width: 1600
    height: 900
    z: Theme.layer.chat

    Item { objectName: "window"; anchors.fill: parent }
    Item { objectName: "gifts"; anchors.fill: parent }
}
