import QtQuick
import "qrc:/ui"

Item {
    objectName: "loading"
    visible: false
    width: 1600
    height: 900
    z: Theme.layer.loading

    Cover {
        objectName: "waiting"
        color: "#990a0410"

        Spinner { anchors.centerIn: parent }
        LoadingText { anchors.centerIn: parent; anchors.verticalCenterOffset: 90; orginText: "Đang tải" }
    }
    MessageBox {
        objectName: "error"
        closable: false

        Button { objectName: "dismiss"; text: "Đóng"; kind: "gold"; silent: true }
    }
}
