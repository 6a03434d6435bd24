import QtQuick
import "qrc:/ui"

Popup {
    objectName: "missionBoard"
    visible: true
    title: "Nhiệm vụ"
    dialogWidth: 1340
    dialogHeight: 840

    component Reward: Row {
        property alias icon: picture.source

        spacing: 10

        Picture { id: picture; objectName: "icon"; width: 44; height: 44 }
        Label { objectName: "amount"; height: 44; bold: true; color: Theme.gold }
    }

    List {
        id: missions
        objectName: "rows"
        anchors.fill: parent
        emptyText: ""

        row: Well {
            objectName: "mission"
            width: missions.rowWidth; height: 118
            border { width: claim.visible ? 2 : 1; color: claim.visible ? Theme.gold : Theme.line }

            Picture { x: 24; y: 25; width: 68; height: 68; source: done.visible ? "🏅" : claim.visible ? "🎁" : "📜" }
            Label { objectName: "name"; x: 116; y: 16; width: 620; size: 30; bold: true; color: done.visible ? Theme.muted : Theme.text }
            Bar { objectName: "progress"; x: 116; y: 72; width: 440; height: 22; colour: fill < 1 ? Theme.gold : Theme.good }
            Label { objectName: "count"; x: 572; y: 67; width: 180; size: Theme.small; color: Theme.muted }
            Column {
                x: 770
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Reward { objectName: "chipReward"; icon: "Icon/chip" }
                Reward { objectName: "turnReward"; icon: "🎡" }
            }
            Button { id: claim; objectName: "claim"; x: 1020; y: 19; width: 220; text: "Nhận"; kind: "green"; silent: true }
            Row {
                id: done
                objectName: "done"
                x: 1044; y: 39
                spacing: 10

                Picture { width: 40; height: 40; source: "Icon/check"; tint: Theme.good }
                Label { height: 40; text: "Đã nhận"; bold: true; color: Theme.good }
            }
            Label { visible: !claim.visible && !done.visible; x: 1020; width: 220; height: parent.height; text: "Chưa xong"; centred: true; color: Theme.muted }
        }
    }
}
