// One of several pages or choices. Put the tabs of a group in one Row or Column.
import QtQuick

Toggle {
    id: tab

    property string text
    property int size: Theme.normal

    exclusive: true
    implicitWidth: 220

    Rectangle {
        anchors { fill: parent; topMargin: 4; bottomMargin: 4 }
        radius: 20
        color: tab.checked ? Theme.raised : Theme.well
        border { width: tab.checked ? 3 : 1; color: tab.checked ? Theme.gold : Theme.line }
    }
    Label {
        anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
        text: tab.text
        size: tab.size
        bold: tab.checked
        centred: true
        color: tab.checked ? Theme.gold : Theme.muted
    }
}
