import QtQuick
import "qrc:/ui"
import "qrc:/shop"

// The popup is made when first opened.
Item {
    anchors.fill: parent

    component Prize: Showcase {
        property alias caption: heading.text
        property alias labelName: amount.objectName

        width: 430; height: 380
        pictureCentre: 180

        Label { id: heading; y: 14; width: parent.width; bold: true; centred: true; outlined: true }
        Label { id: amount; x: 16; y: 300; width: parent.width - 32; size: 52; bold: true; centred: true; color: Theme.gold }
    }

    Later {
        objectName: "popupSpot"
        visible: made
        anchors.fill: parent

        sourceComponent: Popup {
            objectName: "videoReward"
            title: "Chip miễn phí"
            dialogWidth: 1040
            dialogHeight: 700

            Prize { caption: "Xem ngay, nhận"; labelName: "current"; source: "SHOP/gold3"; colour: Theme.felt }
            Picture { x: 456; y: 158; width: 64; height: 64; source: "Icon/play"; tint: Theme.gold }
            Prize { x: 546; caption: "Lượt tiếp theo"; labelName: "next"; source: "SHOP/gold5"; colour: Theme.raised }
            Label { objectName: "viewsLeft"; y: 390; width: parent.width; height: 64; centred: true; shrinks: true }
            Button {
                id: watch
                objectName: "watch"
                enabled: false
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: 380; height: 88
                text: countdown.visible ? "" : "Xem video"
                icon: countdown.visible ? "" : "Icon/video"
                kind: "gold"
            }
            Item {
                id: countdown
                objectName: "countdown"
                visible: false
                anchors.fill: watch

                Label { objectName: "time"; anchors.fill: parent; size: Theme.title; bold: true; centred: true; outlined: true }
            }
            Spinner { objectName: "waiting"; visible: false; x: watch.x + 400; y: watch.y; width: 88; height: 88 }
        }
    }
}
