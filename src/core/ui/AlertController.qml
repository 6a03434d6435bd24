import QtQuick
import "qrc:/ui"

Item {
    objectName: "alerts"
    width: 1600
    height: 900
    z: Theme.layer.alerts

    Well {
        objectName: "clanWar"
        visible: false
        // Between a table's title and its top seat.
        x: 390; y: 8
        width: 330; height: 84

        Label { objectName: "caption"; y: 6; width: parent.width; size: Theme.small; centred: true }
        Label { objectName: "time"; y: 36; width: parent.width; size: Theme.large; bold: true; centred: true; color: Theme.gold }
    }
    Panel {
        objectName: "notice"
        visible: false
        x: 300; y: 110
        width: 1000; height: 130

        Picture { x: 24; y: 33; width: 64; height: 64; source: "Icon/bell" }
        Label { objectName: "text"; x: 108; y: 10; width: 780; height: 110; wraps: true }
        IconButton { objectName: "close"; x: 900; y: 25; icon: "Icon/close" }
    }
    MessageBox {
        objectName: "alert"

        Button { objectName: "cancel"; text: "Hủy" }
        Button { objectName: "video"; width: 300; text: "Xem video"; icon: "Icon/video"; kind: "green"; silent: true }
        Button { objectName: "ok"; kind: "gold" }
    }
}
