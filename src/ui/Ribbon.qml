// A few words on a banner: the name of a hand, a win.
import QtQuick

Item {
    property alias text: words.text
    property alias size: words.size
    property alias tint: cloth.tint

    width: 420
    height: width * 110 / 420

    Picture { id: cloth; anchors.fill: parent; source: "Effect/ribbon" }
    Label {
        id: words
        anchors { fill: parent; leftMargin: parent.width * 0.14; rightMargin: parent.width * 0.14; bottomMargin: parent.height * 0.2 }
        size: Math.max(Theme.small, Math.round(parent.width / 11))
        bold: true; centred: true; outlined: true; shrinks: true
        styleColor: Theme.deepRed
    }
}
