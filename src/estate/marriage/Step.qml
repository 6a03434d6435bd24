// One popup of a proposal or its answer, with the way back and the way on. Parts: "previous" and "next".
import QtQuick
import "qrc:/ui"

Popup {
    id: step

    property string nextText: "Tiếp tục"

    closable: false
    dialogWidth: 1160
    dialogHeight: 660

    Button { objectName: "previous"; anchors.bottom: parent.bottom; text: "Quay lại" }
    Button { objectName: "next"; anchors { right: parent.right; bottom: parent.bottom } width: 300; text: step.nextText; kind: "gold" }
}
