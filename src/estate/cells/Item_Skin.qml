import QtQuick
import "qrc:/ui"

Tap {
    objectName: "skin"
    width: 220; height: 220

    Well { anchors.fill: parent; border { width: inUse.visible ? 3 : 1; color: inUse.visible ? Theme.gold : Theme.line } }
    Picture { objectName: "picture"; anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 150; height: 150 }
    Picture { id: inUse; objectName: "inUse"; visible: false; x: parent.width - 50; y: 10; width: 40; height: 40; source: "✅" }
    Label { objectName: "name"; x: 8; y: 172; width: parent.width - 16; size: Theme.small; centred: true }
}
