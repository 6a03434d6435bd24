// One entry of the events popup. Its addresses are paths on the web service.
import QtQuick
import "qrc:/ui"

Tap {
    id: entry

    property string text
    property bool hasAction: false
    property string thumbnailPath: "/files/events/thumbnail/" + objectName + ".png"
    property string posterPath: "/files/events/poster/" + objectName + ".png"
    property string actionPicturePath: "/files/events/action/" + objectName + ".png"
    property string pagePath: "/events/" + objectName
    // From 0 to 1 as it becomes the chosen one.
    property real growth: 0

    silent: true

    width: 250
    height: 160 + 50 * growth

    Panel {
        anchors.centerIn: parent
        width: 177 + 70 * entry.growth
        height: 157 + 62 * entry.growth
        scale: 0.95
        border { width: 2 + 3 * entry.growth; color: entry.growth > 0.5 ? Theme.gold : Theme.line }

        Picture { objectName: "picture"; anchors { fill: parent; margins: 12; bottomMargin: 46 } source: "🎉" }
        Label { y: parent.height - 44; width: parent.width; text: entry.text; size: 26; bold: true; centred: true }
    }
}
