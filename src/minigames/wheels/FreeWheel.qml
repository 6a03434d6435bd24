// The free wheel. It fills the canvas, for its alert's sake, and draws itself in `area`.
import QtQuick
import "qrc:/ui"
import "qrc:/core/ui"

Item {
    id: freeWheel

    property rect area
    readonly property bool ownsParts: true

    objectName: "freeWheel"
    anchors.fill: parent
    visible: false

    Panel {
        x: freeWheel.area.x; y: freeWheel.area.y
        width: freeWheel.area.width; height: freeWheel.area.height
        gradient: Gradient {
            GradientStop { position: 0; color: "#14714c" }
            GradientStop { position: 1; color: "#082e22" }
        }

        MouseArea { anchors.fill: parent }
        PrizeWheel { x: 24; anchors.verticalCenter: parent.verticalCenter; width: 660; firstAngle: -23 }
        Column {
            anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
            width: 330
            spacing: 28

            Picture { x: 95; width: 140; height: 140; source: "🎬" }
            Label { width: parent.width; text: "VÒNG QUAY\nMIỄN PHÍ"; size: 46; bold: true; centred: true; color: Theme.gold }
            Label { width: parent.width; text: "Xem hết một video để nhận một lượt quay."; centred: true; wraps: true }
            Button { objectName: "start"; width: parent.width; height: 104; size: Theme.title; text: "QUAY"; icon: "Icon/play"; kind: "gold"; silent: true }
        }
    }
    PopupAlertManager {}
}
