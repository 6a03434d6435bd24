// The figures go at the bottom left and the estate on the right; the top left is the host's.
import QtQuick
import "qrc:/ui"
import "qrc:/estate/cells"
import "qrc:/estate/map"

Item {
    id: showcase

    // What the host keeps for itself below the estate.
    property real footer: 0
    readonly property bool ownsParts: true

    component Drawer: Panel {
        property alias title: heading.text
        property alias row: list.row
        property alias emptyText: list.emptyText
        readonly property alias rowWidth: list.rowWidth

        visible: false
        anchors.fill: parent
        radius: 20

        Label { id: heading; x: 122; y: 10; height: 80; size: Theme.large; bold: true; color: Theme.gold }
        IconButton { objectName: "hide"; x: 26; y: 10; icon: "Icon/back" }
        List { id: list; objectName: "list"; anchors { fill: parent; margins: 14; leftMargin: 26; topMargin: 100 } columns: 4; spacing: 12 }
    }

    objectName: "showcase"

    Well {
        anchors.bottom: parent.bottom
        width: 520; height: 314

        Picture { anchors.centerIn: figure; width: 210; height: 210; source: "Effect/rays" }
        Picture { id: figure; objectName: "figure"; x: partner.text ? 20 : 96; y: partner.text ? 18 : 30; width: 156; height: 156 }
        Item {
            visible: partner.text !== ""

            Picture { objectName: "partnerFigure"; x: 176; y: 18; width: 156; height: 156 }
            Picture { x: 154; y: 14; width: 44; height: 44; source: "💞" }
            Label { id: partner; objectName: "partnerName"; x: 150; y: 178; width: 208; size: Theme.small; centred: true; color: "#ffb3d1" }
        }
        Picture { x: 400; y: 28; width: 60; height: 60; source: "⭐" }
        Label { objectName: "points"; x: 350; y: 92; width: 160; height: 48; size: Theme.large; bold: true; centred: true; shrinks: true; color: Theme.gold }
        Label { x: 350; y: 138; width: 160; text: "Điểm"; size: Theme.small; centred: true; color: Theme.muted }
        Row {
            anchors { bottom: parent.bottom; bottomMargin: 16; horizontalCenter: parent.horizontalCenter }
            spacing: 12

            Button { objectName: "giveSkin"; width: 276; text: "Tặng trang phục"; size: Theme.normal }
            Button { objectName: "giveGift"; width: 192; text: "Tặng quà"; size: Theme.normal }
        }
    }
    Item {
        anchors { fill: parent; leftMargin: 536; bottomMargin: showcase.footer }

        MadControll { objectName: "map"; anchors.fill: parent }
        Drawer { id: skins; objectName: "skins"; title: "Tặng trang phục"; emptyText: "Bạn không còn trang phục nào để tặng"; row: Item_Skin { width: skins.rowWidth } }
        Drawer { id: gifts; objectName: "gifts"; title: "Tặng quà"; row: Gift_Item { width: gifts.rowWidth } }
    }
}
