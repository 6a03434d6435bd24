// A picture that takes long to paint, which the window's drawings do not wait for.
import QtQuick
import "qrc:/ui"

Item {
    width: 1600
    height: 900

    Picture { anchors.centerIn: parent; width: 4000; height: 4000; source: "Backdrop/night"; stretch: true; drawnWhenReady: true }
}
