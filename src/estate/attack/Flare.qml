import QtQuick
import "qrc:/ui"

Item {
    // Has touched something.
    property bool chamVatThe: false

    anchors.centerIn: parent
    width: 60; height: 60

    Picture { visible: parent.chamVatThe; anchors.centerIn: parent; width: 150; height: 150; source: "✨" }
}
