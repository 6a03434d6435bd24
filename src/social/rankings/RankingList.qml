// One ranking under its column heads. Part: "rows".
import QtQuick
import "qrc:/ui"

Item {
    id: ranking

    property string valueHead
    property string valueIcon
    property bool visitable: false

    component Head: Label { size: Theme.small; color: Theme.muted }

    anchors.fill: parent
    visible: false

    Head { width: 130; text: "Hạng"; centred: true }
    Head { x: 150; text: "Người chơi" }
    Head { x: 590; text: ranking.valueHead }
    List {
        id: list
        objectName: "rows"
        anchors { fill: parent; topMargin: 44 }
        spacing: 6

        row: Well {
            id: entry

            property bool own: false
            property bool shaded: true

            objectName: "entry"
            width: list.rowWidth; height: 92
            color: own ? Theme.raised : shaded ? Theme.well : "#6012081c"
            border { width: own ? 3 : 1; color: own ? Theme.gold : Theme.line }

            Picture { id: medal; objectName: "medal"; x: 25; y: 6; width: 80; height: 80 }
            Label { objectName: "rank"; visible: !medal.visible; width: 130; height: parent.height; size: Theme.large; bold: true; centred: true; color: Theme.muted }
            Label { objectName: "player"; x: 150; width: 420; height: parent.height; size: 30; bold: true }
            Picture { x: 590; y: 22; width: 48; height: 48; source: ranking.valueIcon }
            Label { objectName: "value"; x: 652; width: 240; height: parent.height; size: 30; bold: true; color: Theme.gold }
            Label { objectName: "count"; x: 900; width: 190; height: parent.height; centred: true }
            Button { objectName: "visit"; visible: ranking.visitable; x: 900; y: 6; width: 190; text: "Xem nhà"; size: 26; silent: true }
        }
    }
}
