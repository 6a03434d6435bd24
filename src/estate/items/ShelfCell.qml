// A border, a colour or a protective item on sale. What is put in it is its picture.
// Parts: "name" and "price"; a `note` takes the place of the price.
import QtQuick
import "qrc:/ui"
import "qrc:/estate/cells"

Tap {
    id: cell

    default property alias picture: frame.data
    property int pictureSize: 180
    property string note

    height: 336

    Well { anchors.fill: parent }
    Item { id: frame; anchors.horizontalCenter: parent.horizontalCenter; y: (cell.height - 104 - height) / 2; width: cell.pictureSize; height: width }
    Label { objectName: "name"; x: 8; y: parent.height - 116; width: parent.width - 16; size: Theme.large; bold: true; centred: true }
    Price { objectName: "price"; visible: !cell.note; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 62 }
    Label { y: parent.height - 62; width: parent.width; text: cell.note; size: Theme.small; centred: true; color: Theme.muted }
}
