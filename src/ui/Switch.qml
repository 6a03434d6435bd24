// A row of a settings menu: icon, caption and a sliding knob.
import QtQuick

Toggle {
    id: row

    property string text
    property string icon

    implicitWidth: 600
    pressedScale: 0.99

    Picture { anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48; source: row.icon }
    Label { x: 68; height: parent.height; text: row.text; size: 30 }
    Rectangle {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 112; height: 56
        radius: 28
        color: row.checked ? Theme.felt : Theme.well
        border { width: 2; color: Theme.trim }

        Rectangle {
            x: row.checked ? 62 : 6; y: 6
            width: 44; height: 44
            radius: 22
            color: row.checked ? Theme.text : Theme.muted
        }
    }
}
