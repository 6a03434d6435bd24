// Everything that opens over the home screen or the room list, back to front.
import QtQuick
import "qrc:/ui"
import "qrc:/core/ui"

Item {
    anchors.fill: parent

    Item { objectName: "popups"; anchors.fill: parent }
    PopupInvited {}
    PopupModuleManager {}
    PopupAlertManager {}
    Item { objectName: "coins"; anchors.fill: parent; z: 200 }
}
