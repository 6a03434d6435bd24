import QtQuick
import "qrc:/ui"

Item {
    objectName: "thrownItem"
    width: 96
    height: 96

    Picture { objectName: "burst"; visible: false; anchors.centerIn: parent; scale: 0.4; source: "Effect/burst" }
    Picture { objectName: "body"; anchors.fill: parent }
}
