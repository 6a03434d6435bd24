// An amount of one currency. Part: the label named by `labelName`.
import QtQuick

Tap {
    id: balance

    property string icon: "Icon/chip"
    property alias labelName: amount.objectName
    // Shows a plus, for a balance that opens the shop.
    property bool buyable: false

    implicitWidth: 280
    pressedScale: buyable ? 0.96 : 1

    Well { anchors { fill: parent; topMargin: 10; bottomMargin: 10 } radius: 30 }
    Picture { x: 6; anchors.verticalCenter: parent.verticalCenter; width: 50; height: 50; source: balance.icon }
    Label {
        id: amount
        x: 60
        width: parent.width - x - (balance.buyable ? 58 : 18); height: parent.height
        color: Theme.gold
        bold: true
        centred: true
        shrinks: true
    }
    Rectangle {
        visible: balance.buyable
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: 46; height: 46
        radius: 23
        color: Theme.felt

        Picture { anchors.centerIn: parent; width: 30; height: 30; source: "Icon/plus" }
    }
}
