// The frame that all popups share. Its content fills the dialog below the title.
// Parts: "dialog", "close" and "outside".
import QtQuick

Item {
    id: popup

    default property alias content: body.data
    property string title
    property real dialogWidth: 860
    property real dialogHeight: 520
    property bool closable: true
    // For a popup whose close button makes no sound.
    property bool closesSilently: false
    readonly property bool ownsParts: true

    visible: false
    anchors.centerIn: parent
    width: 1600
    height: 900

    Cover { objectName: "outside" }
    Panel {
        objectName: "dialog"
        x: (popup.width - width) / 2
        y: (popup.height - height) / 2
        width: popup.dialogWidth
        height: popup.dialogHeight

        MouseArea { anchors.fill: parent }
        Label {
            x: 110; y: 8
            width: parent.width - 220; height: 84
            text: popup.title
            size: Theme.title
            bold: true
            centred: true
            color: Theme.gold
        }
        Rectangle {
            x: 32; y: 96
            width: parent.width - 64; height: 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#00d9a843" }
                GradientStop { position: 0.5; color: Theme.trim }
                GradientStop { position: 1; color: "#00d9a843" }
            }
        }
        // Below the content, so that a popup opened inside this one dims it too.
        Tap {
            objectName: "close"
            visible: popup.closable
            silent: popup.closesSilently
            anchors { right: parent.right; top: parent.top; margins: 10 }

            Rectangle {
                anchors { fill: parent; margins: 8 }
                radius: 32
                color: Theme.red
                border { width: 2; color: Theme.trim }

                Picture { anchors.centerIn: parent; width: 38; height: 38; source: "Icon/close" }
            }
        }
        Item {
            id: body
            anchors { fill: parent; margins: 32; topMargin: 116 }
        }
    }
}
