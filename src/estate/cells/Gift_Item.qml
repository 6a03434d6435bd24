import QtQuick
import "qrc:/ui"

Well {
    objectName: "gift"
    width: 220; height: 300

    Tap {
        objectName: "choose"
        width: parent.width; height: 206

        Picture { objectName: "picture"; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 116; height: 116; opacity: lock.visible ? 0.55 : 1 }
        Picture { id: lock; objectName: "lock"; x: 10; y: 10; width: 36; height: 36; source: "🔒" }
        Picture { objectName: "inUse"; visible: false; x: 10; y: 10; width: 36; height: 36; source: "✅" }
        Label { objectName: "count"; x: parent.width - 84; y: 8; width: 70; horizontalAlignment: Text.AlignRight; bold: true; color: Theme.good; shrinks: true; text: "0" }
        Label { objectName: "name"; x: 8; y: 128; width: parent.width - 16; size: Theme.small; centred: true }
        Price { objectName: "price"; anchors.horizontalCenter: parent.horizontalCenter; y: 164 }
    }
    Button { objectName: "buy"; x: 16; y: 208; width: parent.width - 32; text: "Mua"; kind: "green" }
}
