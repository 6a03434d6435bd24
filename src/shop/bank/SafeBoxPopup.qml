import QtQuick
import "qrc:/ui"

Popup {
    objectName: "safeBoxPopup"
    visible: true
    title: "Két sắt"
    dialogWidth: 1220
    dialogHeight: 690

    Spinner { visible: !box.visible; anchors.centerIn: parent }
    KetSat { id: box; anchors.fill: parent }
}
