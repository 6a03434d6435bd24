// The phone-card section of the special wheel's buy-turns panel: 920 × 170.
import QtQuick
import "qrc:/ui"

Item {
    objectName: "turnsByCard"
    width: 920
    height: 170

    Item {
        objectName: "cardSection"
        anchors.fill: parent

        Rectangle { width: parent.width; height: 2; color: Theme.line }
        Label { y: 10; width: parent.width; height: 60; centred: true; bold: true; text: "Mua lượt bằng thẻ điện thoại" }
        Row {
            anchors { bottom: parent.bottom; bottomMargin: 6; horizontalCenter: parent.horizontalCenter }
            spacing: 12

            Repeater {
                model: [10, 20, 50, 100]

                Button { objectName: "card" + modelData + "000"; width: 220; text: modelData + ".000 Đ"; kind: "green" }
            }
        }
    }
}
