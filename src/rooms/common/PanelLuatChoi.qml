import QtQuick
import "qrc:/ui"

Popup {
    id: panel

    // Each page is a list of [heading, text].
    property var pages: []
    property int page: 0

    objectName: "rulesPanel"
    title: "Luật chơi"
    dialogWidth: 1380
    dialogHeight: 840

    Flickable {
        anchors.fill: parent
        contentHeight: sections.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: sections
            spacing: 8

            Repeater {
                model: panel.pages[panel.page] ?? []

                Well {
                    width: 1316
                    height: Math.max(heading.height, explanation.height) + 24

                    Label { id: heading; x: 20; y: 12; width: 220; text: modelData[0]; size: 26; bold: true; wraps: true; color: Theme.gold }
                    Label { id: explanation; x: 252; y: 13; width: 1044; text: modelData[1]; size: Theme.small; lineHeight: 1.1; wraps: true }
                }
            }
        }
    }
    IconButton { objectName: "turnPage"; visible: panel.pages.length > 1; y: -106; icon: panel.page === 0 ? "Icon/down" : "Icon/up" }
}
