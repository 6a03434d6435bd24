import QtQuick
import "qrc:/ui"
import "qrc:/core/ui"
import "qrc:/estate"
import "qrc:/estate/map"

Scene {
    readonly property bool ownsParts: true

    objectName: "PanelUI_Home"
    visible: false

    EstateSidePanel { objectName: "side"; x: 20; y: 20 }
    Label { x: 470; y: 24; height: 92; text: "Tài sản của bạn"; size: 52; bold: true; color: Theme.gold }
    Button { objectName: "openHistory"; x: 1230; y: 24; text: "Lịch sử"; icon: "Icon/history" }
    IconButton { objectName: "back"; x: 1500; y: 24; icon: "Icon/close"; fill: Theme.red }
    // A little smaller than drawn, so that it ends short of the floating chat button; its foot is the side panel's.
    MadControll { objectName: "map"; x: 460; y: 196; width: 1030; height: 680 }

    Popup {
        objectName: "items"
        dialogWidth: 1200
        dialogHeight: 820

        List { id: items; objectName: "list"; anchors.fill: parent; row: ItemShop { width: items.rowWidth } }
    }
    Popup {
        objectName: "history"
        title: "Lịch sử bị tấn công"
        dialogWidth: 1100
        // As tall as its rows, up to 720; an empty list keeps room to say so.
        dialogHeight: 148 + Math.min(572, Math.max(320, attacks.rowsHeight))

        List {
            id: attacks
            objectName: "list"
            anchors.fill: parent
            emptyText: "Chưa có ai tấn công tài sản của bạn"
            emptyPicture: "Icon/history"
            row: Well {
                width: attacks.rowWidth; height: 104

                Picture { x: 18; y: 18; width: 68; height: 68; source: "🏴‍☠️" }
                Label { objectName: "name"; x: 106; y: 12; width: 480; bold: true; color: Theme.gold }
                Label { objectName: "time"; x: 106; y: 56; width: 480; size: Theme.small; color: Theme.muted }
                Label { objectName: "item"; x: 600; width: parent.width - 624; height: parent.height; horizontalAlignment: Text.AlignRight }
            }
        }
    }
    TestItemInHome {}
    UpdateItem {}
    PopupAlertManager {}
}
