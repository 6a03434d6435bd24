import QtQuick
import "qrc:/ui"

// The window's first drawing: it is not held up for pictures that are still being painted, which
// show as they are ready.
Scene {
    backdrop: "Backdrop/login"
    backdropDrawnWhenReady: true

    Picture { anchors.centerIn: parent; width: 440; height: 440; source: "Logo/emblem"; drawnWhenReady: true }
}
