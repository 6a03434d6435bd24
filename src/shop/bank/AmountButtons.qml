import QtQuick
import "qrc:/ui"

List {
    id: buttons

    objectName: "amounts"
    columns: 4
    spacing: 12
    emptyText: ""
    row: Item {
        property alias text: button.text
        signal clicked

        width: buttons.rowWidth; height: 86

        Button { id: button; objectName: "amountButton"; width: parent.width; size: Theme.normal; onClicked: parent.clicked() }
    }
}
