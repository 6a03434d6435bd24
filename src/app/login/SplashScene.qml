import QtQuick
import "qrc:/ui"

Scene {
    backdrop: "Backdrop/login"

    Picture { anchors.centerIn: parent; width: 440; height: 440; source: "Logo/emblem" }
}
