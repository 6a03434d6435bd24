// The news: one full picture a page, page dots, paging, and the page's link.
import QtQuick
import "qrc:/ui"

Popup {
    objectName: "news"
    title: "Thông báo"
    dialogWidth: 1300
    dialogHeight: 860

    Item {
        id: page
        x: 100; width: parent.width - 200; height: 560

        Picture { objectName: "picture"; anchors.fill: parent; source: "Logo/emblem" }
        Rectangle {
            objectName: "loading"
            visible: false
            anchors.fill: parent
            radius: 20
            color: Theme.dim

            Spinner { anchors.centerIn: parent }
        }
    }
    IconButton { objectName: "previous"; x: 0; y: page.height / 2 - 40; icon: "Icon/back" }
    IconButton { objectName: "next"; x: parent.width - width; y: page.height / 2 - 40; icon: "Icon/back"; rotation: 180 }
    Row {
        objectName: "dots"
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.height + 20
        spacing: 16
    }
    Button { objectName: "link"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 360; kind: "gold"; icon: "Icon/globe"; text: "Xem chi tiết" }
}
