// One column of a table's row or, with `head`, its heading.
import QtQuick
import "qrc:/ui"

Label {
    property bool head: false

    height: parent?.height ?? 0
    centred: true
    size: head ? Theme.small : Theme.normal
    color: head ? Theme.muted : Theme.text
}
