// A list of rows as the rankings and the inboxes show them, for measuring long lists.
import QtQuick
import "qrc:/ui"

Scene {
    List {
        objectName: "list"
        x: 300; y: 100; width: 1000; height: 700
        row: Component {
            Panel {
                width: 980; height: 96
                Picture { objectName: "avatar"; x: 12; y: 8; width: 80; height: 80; round: true; source: "Icon/vip" }
                Label { objectName: "name"; x: 110; y: 8; width: 500; height: 80 }
                Label { objectName: "chips"; x: 640; y: 8; width: 320; height: 80; color: Theme.gold }
            }
        }
    }
}
