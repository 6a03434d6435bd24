// A button that looks switched off while `greyed`, but still takes taps.
import QtQuick
import "qrc:/ui"

Button {
    property bool greyed: false
    property string litKind: "gold"

    kind: greyed ? "plain" : litKind
    opacity: greyed ? 0.5 : 1
}
