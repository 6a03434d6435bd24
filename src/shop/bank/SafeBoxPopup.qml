import QtQuick
import "qrc:/ui"

Popup {
    objectName: "safeBoxPopup"
    visible: true
    title: "Két sắt"
    dialogWidth: 1220
    dialogHeight: 690

    Spinner { visible: !(box.item && box.item.visible); anchors.centerIn: parent }
    Later { id: box; objectName: "boxSpot"; visible: made; anchors.fill: parent; sourceComponent: KetSat {} }
}
