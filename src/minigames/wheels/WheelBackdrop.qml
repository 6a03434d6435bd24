// What lies behind a wheel in a popup: the rays, over the dialog's own gradient laid down opaque, so that a spin draws
// again nothing of what is under the dialog (the dimmed scene, the dialog itself). It stands where a popup's content
// begins.
import QtQuick
import "qrc:/ui"

Item {
    // The dialog's gradient from its top to its foot, and where this lies in it.
    readonly property color dialogTop: "#462a66"
    readonly property color dialogFoot: "#26133a"
    readonly property real dialogHeight: 850
    readonly property real below: 116

    function shadeAt(y) {
        const share = (below + y) / dialogHeight;
        return Qt.rgba(dialogTop.r + (dialogFoot.r - dialogTop.r) * share, dialogTop.g + (dialogFoot.g - dialogTop.g) * share,
                       dialogTop.b + (dialogFoot.b - dialogTop.b) * share, 1);
    }

    width: 700; height: 700

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: shadeAt(0) }
            GradientStop { position: 1; color: shadeAt(700) }
        }
    }
    Picture { anchors.fill: parent; source: "Effect/rays" }
}
