import QtQuick
import "qrc:/ui"

BetForm {
    Label { objectName: "date"; x: 600; y: 108; width: 244; height: 80; horizontalAlignment: Text.AlignRight }
    Row {
        x: 30; y: 636
        spacing: 12

        Button { objectName: "add0"; width: 150; text: "+1M"; kind: "green" }
        Button { objectName: "add1"; width: 150; text: "+10M"; kind: "green" }
        Button { objectName: "add2"; width: 160; text: "+100M"; kind: "green" }
        Button { objectName: "add3"; width: 150; text: "+1B"; kind: "green" }
        Button { objectName: "least"; width: 162; text: "Đặt lại" }
    }
}
