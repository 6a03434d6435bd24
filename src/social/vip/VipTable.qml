import QtQuick
import "qrc:/ui"

Popup {
    objectName: "vipTable"
    title: "Quyền lợi VIP"
    dialogWidth: 1300
    dialogHeight: 840

    component Head: Label { y: 8; width: 240; size: Theme.small; centred: true; color: Theme.muted }
    component Figure: Label { width: 240; height: parent.height; size: 30; bold: true; centred: true; color: Theme.gold }

    Head { x: 24; text: "Cấp của bạn:"; centred: false }
    Label { objectName: "ownLevel"; x: 190; y: 5; bold: true; color: Theme.gold }
    Head { x: 470; text: "Thưởng đạt mốc" }
    Head { x: 720; text: "Thưởng mỗi ngày" }
    Head { x: 970; text: "Thưởng khi nạp" }
    List {
        id: levels
        objectName: "levels"
        anchors { fill: parent; topMargin: 56 }

        row: Well {
            id: level

            property bool own: false
            property bool ahead: false

            width: levels.rowWidth; height: 96
            color: own ? Theme.raised : Theme.well
            border { width: own ? 3 : 1; color: own ? Theme.gold : Theme.line }

            Picture {
                x: 24; y: 16
                width: 64; height: 64
                source: level.own ? "👑" : level.ahead ? "Icon/lock" : "Icon/check"
                tint: level.own ? "white" : level.ahead ? "#928282" : Theme.good
            }
            Label { objectName: "name"; x: 112; y: 10; width: 350; size: 32; bold: true }
            Label { objectName: "requirement"; x: 112; y: 54; width: 350; size: Theme.small }
            Figure { objectName: "once"; x: 470 }
            Figure { objectName: "daily"; x: 720 }
            Figure { objectName: "percent"; x: 970; color: Theme.good }
        }
    }
}
