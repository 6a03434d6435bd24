import QtQuick
import "qrc:/ui"

Popup {
    objectName: "gemGift"
    visible: true
    title: "Tặng gem"
    dialogWidth: 1380
    dialogHeight: 760

    GiftForm { unit: "gem"; icon: "Icon/gem"; picture: "Icon/gem"; colour: "#2672c4" }
}
