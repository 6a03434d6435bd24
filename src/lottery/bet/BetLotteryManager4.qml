import QtQuick
import "qrc:/ui"

BetForm {
    Button { objectName: "back"; x: 30; y: 636; text: "Quay lại" }
}
