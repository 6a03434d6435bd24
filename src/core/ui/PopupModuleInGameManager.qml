// Put it above the table and below the room's other popups.
import QtQuick
import "qrc:/ui"

Item {
    readonly property bool ownsParts: true

    objectName: "settings"
    anchors.fill: parent

    IconButton { objectName: "open"; x: 1504; y: 16; icon: "Icon/settings" }
    Item {
        id: signalBars
        property int bars: 3
        objectName: "signal"
        x: 1450; y: 38

        Repeater {
            model: 3
            Rectangle {
                x: index * 14; y: 36 - height
                width: 10; height: 14 + index * 11
                radius: 3
                color: index >= signalBars.bars ? Theme.raised : signalBars.bars > 1 ? Theme.good : Theme.error
            }
        }
    }
    // Made when first opened.
    Later {
        objectName: "menus"
        visible: made
        anchors.fill: parent

        sourceComponent: Popup {
            objectName: "menu"
            title: "Cài đặt"
            dialogWidth: 760
            dialogHeight: 400

            SettingSwitches { clicks: false }
        }
    }
}
