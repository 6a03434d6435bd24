// A pig or a hammer in one of the three metals.
import QtQuick
import "qrc:/ui"

Picture {
    property string metal

    height: width
    source: "Piggy/hammer"
    tint: ({ iron: "#b99a94", silver: "#e2eeff", gold: "#ffd23e" })[metal] ?? "white"
}
