// A member's estate, as the members' menu shows it.
import QtQuick
import "qrc:/ui"
import "qrc:/estate/map"

Popup {
    objectName: "Mad"
    dialogWidth: 1100
    dialogHeight: 700

    MadControll { objectName: "map"; anchors.fill: parent }
}
