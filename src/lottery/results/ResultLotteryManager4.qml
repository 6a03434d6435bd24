import QtQuick
import "qrc:/ui"
import "qrc:/lottery"

Page {
    Item {
        objectName: "draw"
        anchors.fill: parent

        DrawSheetView { objectName: "sheet" }
        IconButton { objectName: "back"; x: 24; y: 20; icon: "Icon/close" }
        IconButton { objectName: "showBets"; x: 1276; y: 20; icon: "Icon/trophy" }
        IconButton { objectName: "history"; x: 1276; y: 112; icon: "Icon/history" }
    }
    Item {
        objectName: "bets"
        anchors.fill: parent

        Label { objectName: "notice"; anchors.centerIn: parent; size: Theme.large; color: Theme.muted }
        Button { objectName: "showSheet"; x: 570; y: 640; text: "Quay lại" }
    }
    Item {
        objectName: "noFeed"
        anchors.fill: parent

        Label { anchors.centerIn: parent; text: "Mất kết nối với máy chủ"; size: Theme.large; color: Theme.muted }
        Button { objectName: "exit"; x: 570; y: 640; text: "Thoát" }
    }
}
