// A tick box with a caption.
import QtQuick

Toggle {
    id: check

    property string text
    property int size: Theme.normal

    implicitWidth: caption.x + caption.implicitWidth + 12

    Rectangle {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 44
        radius: check.exclusive ? 22 : 10
        color: check.checked ? Theme.felt : Theme.well
        border { width: 2; color: Theme.trim }

        Picture { visible: check.checked; anchors.centerIn: parent; width: 32; height: 32; source: "Icon/check" }
    }
    Label { id: caption; x: 64; height: parent.height; text: check.text; size: check.size }
}
