// The backdrop of Stored.qml, reached after a small picture that is painted first.
import QtQuick
import "qrc:/ui"

Item {
    width: 1600
    height: 900

    Picture { width: 50; height: 50; source: "Icon/chip" }
    Picture { anchors.fill: parent; source: "Backdrop/night"; stretch: true }
}
