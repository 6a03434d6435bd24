// A QML animation of its own, for the engine's tests.
import QtQuick

Item {
    objectName: "striding"
    property real stride: 0

    NumberAnimation on stride { from: 0; to: 1000; duration: 1000 }
}
