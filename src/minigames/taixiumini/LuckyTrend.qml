// Soi cầu, reading the trend: the sides of the last hundred rounds.
import QtQuick
import "qrc:/ui"

Popup {
    // Tài and Xỉu; otherwise Chẵn and Lẻ.
    property bool bigSmall: true

    objectName: "soiCau"
    title: "Soi cầu"
    dialogWidth: 1360; dialogHeight: 600

    Rectangle { width: parent.width; height: 372; radius: 20; color: "#14684a"; border { width: 1; color: Theme.line } }
    Grid {
        objectName: "dots"
        x: 24; y: 26
        columns: 20; columnSpacing: 11; rowSpacing: 15
        Repeater { model: 100; Picture { width: 52; height: 52 } }
    }
    Row {
        anchors { bottom: parent.bottom; bottomMargin: 8; horizontalCenter: parent.horizontalCenter }
        spacing: 16
        Picture { width: 44; height: 44; source: "Lucky/blackPoint" }
        Label { width: 120; height: 44; text: bigSmall ? "Tài" : "Chẵn" }
        Picture { width: 44; height: 44; source: "Lucky/whitePoint" }
        Label { width: 120; height: 44; text: bigSmall ? "Xỉu" : "Lẻ" }
        Label { height: 44; text: "100 phiên gần nhất, từ cũ đến mới"; color: Theme.muted }
    }
}
