import QtQuick
import "qrc:/ui"

List {
    id: list

    emptyText: "Chưa có bàn nào. Hãy tạo một bàn mới!"
    row: Tap {
        objectName: "room"
        width: list.rowWidth
        pressedScale: 0.99

        Well { anchors.fill: parent }
        Picture { objectName: "lock"; x: 20; y: 22; width: 36; height: 36; source: "Icon/lock" }
        Label { objectName: "number"; x: 60; width: 110; height: parent.height; centred: true }
        Label { objectName: "host"; x: 230; width: 330; height: parent.height }
        Picture { x: 590; y: 22; width: 36; height: 36; source: "Icon/chip" }
        Label { objectName: "bet"; x: 636; width: 200; height: parent.height; bold: true; color: Theme.gold }
        Label { objectName: "required"; x: 850; width: 230; height: parent.height; centred: true; color: Theme.muted }
        Bar { objectName: "seats"; x: 1120; y: 31; width: 170; colour: Theme.good }
        Label { objectName: "players"; x: 1300; width: 180; height: parent.height; size: 26; centred: true }
    }
}
