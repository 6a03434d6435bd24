// A framed surface.
import QtQuick

Rectangle {
    radius: 28
    border { width: 3; color: Theme.trim }
    gradient: Gradient {
        GradientStop { position: 0; color: "#462a66" }
        GradientStop { position: 1; color: "#26133a" }
    }
}
