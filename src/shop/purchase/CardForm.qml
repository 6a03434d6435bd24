// The fields of a phone card. The top right quarter is left free for its face value.
import QtQuick
import "qrc:/ui"

Item {
    id: form

    readonly property real half: (width - 12) / 2
    property bool silent: false

    objectName: "form"
    height: 414

    Dropdown { objectName: "carrier"; width: parent.half; options: ["Mobifone", "Viettel", "Vinaphone"] }
    Input { objectName: "pin"; y: 96; width: parent.width; icon: "Icon/key"; placeholder: "Mã thẻ"; digits: true; limit: 20 }
    Input { objectName: "serial"; y: 192; width: parent.width; icon: "Icon/edit"; placeholder: "Số serial"; digits: true; limit: 20 }
    Label { objectName: "warning"; y: 276; width: parent.width; height: 54; centred: true; color: Theme.error }
    Button { objectName: "pay"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 300; text: "Nạp thẻ"; kind: "gold"; silent: form.silent }
}
