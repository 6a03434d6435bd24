// A text whose ending grows by a character each second and starts over.
import QtQuick
import "qrc:/ui"

Label {
    id: label

    property string orginText
    property string dynamicText: "..."
    property int countText: 0

    text: orginText + dynamicText.slice(0, countText % (dynamicText.length + 1))

    Timer { interval: 1000; repeat: true; running: label.visible; onTriggered: ++label.countText }
}
