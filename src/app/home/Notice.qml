import QtQuick
import "qrc:/ui"

Popup {
    objectName: "noticePicture"
    visible: true
    title: "Bảng tin"
    dialogWidth: 1200
    dialogHeight: 790

    Picture { objectName: "picture"; anchors.fill: parent; source: "Logo/emblem" }
}
