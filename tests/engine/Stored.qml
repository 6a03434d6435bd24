// A backdrop large enough to be kept in the picture store.
import QtQuick
import "qrc:/ui"

Scene {
    Picture { objectName: "backdrop"; anchors.fill: parent; source: "Backdrop/night"; stretch: true }
}
