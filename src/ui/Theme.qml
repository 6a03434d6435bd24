// The palette and type sizes of the whole client.
pragma Singleton
import QtQuick

QtObject {
    readonly property color night: "#2b1240"
    readonly property color deepNight: "#12081c"
    readonly property color panel: "#3a2352"
    readonly property color raised: "#56357c"
    readonly property color well: "#b312081c"
    readonly property color dim: "#c00a0410"
    readonly property color line: "#40d9a843"
    readonly property color gold: "#ffd766"
    readonly property color deepGold: "#e8961e"
    readonly property color trim: "#d9a843"
    readonly property color felt: "#1f9a63"
    readonly property color deepFelt: "#0a4a31"
    readonly property color red: "#d21f30"
    readonly property color deepRed: "#7d0f20"
    readonly property color text: "#fff6e0"
    readonly property color muted: "#c3b0d6"
    readonly property color ink: "#3d1e05"
    readonly property color error: "#ff8d8d"
    readonly property color good: "#5df08c"

    readonly property string font: "Inter"
    readonly property int small: 24
    readonly property int normal: 28
    readonly property int large: 34
    readonly property int title: 40

    // The least size of anything that is tapped.
    readonly property int target: 80

    // The order, back to front, of what lies above the scenes.
    readonly property var layer: ({ chatButton: 1, banner: 2, chat: 3, offers: 4, loading: 5, alerts: 6, sheets: 7 })
}
