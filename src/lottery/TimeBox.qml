// The time left to bet. The code hides the larger units as they run out.
import QtQuick
import "qrc:/ui"

Well {
    id: box

    property int size: 40
    readonly property bool ownsParts: true

    component Value: Label { size: box.size; bold: true; color: Theme.gold }

    Row {
        anchors.centerIn: parent
        spacing: 6

        Value { id: hours; objectName: "hours" }
        Value { visible: hours.visible; text: ":" }
        Value { id: minutes; objectName: "minutes" }
        Value { visible: minutes.visible; text: ":" }
        Value { objectName: "seconds" }
    }
}
