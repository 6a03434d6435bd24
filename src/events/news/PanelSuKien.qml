// The service's events: a tab each, the chosen one's rules, period and prizes, and its winners.
import QtQuick
import "qrc:/ui"

Item {
    readonly property bool ownsParts: true

    objectName: "eventNews"
    anchors.fill: parent

    Popup {
        objectName: "panel"
        visible: true
        title: "Tin sự kiện"
        dialogWidth: 1360
        dialogHeight: 840

        Flickable {
            width: parent.width; height: 84
            contentWidth: tabs.width
            clip: true

            Row { id: tabs; objectName: "tabs"; spacing: 12 }
        }
        Well {
            y: 100; width: 860; height: 480

            Flickable {
                anchors { fill: parent; margins: 24 }
                contentHeight: rules.implicitHeight
                clip: true

                Label { id: rules; objectName: "rules"; width: parent.width; wraps: true; lineHeight: 1.4 }
            }
        }
        Label { objectName: "period"; y: 596; width: 860; height: 80; wraps: true; size: Theme.small; color: Theme.muted }

        Label { x: 900; y: 100; width: 396; height: 48; text: "Giải thưởng"; size: Theme.large; bold: true; color: Theme.gold }
        Column {
            x: 900; y: 160
            spacing: 16

            Well {
                objectName: "chipPrize"
                width: 396; height: 110

                Picture { x: 20; y: 20; width: 70; height: 70; source: "Icon/chip" }
                Label { objectName: "amount"; x: 110; width: 266; height: 110; size: Theme.title; bold: true; shrinks: true; color: Theme.gold }
            }
            Well {
                objectName: "gemPrize"
                width: 396; height: 110

                Picture { x: 20; y: 20; width: 70; height: 70; source: "Icon/gem" }
                Label { objectName: "amount"; x: 110; width: 266; height: 110; size: Theme.title; bold: true; shrinks: true; color: Theme.gold }
            }
        }
        Button { objectName: "openWinners"; x: 900; y: 596; width: 396; kind: "gold"; icon: "Icon/trophy"; text: "Người thắng giải" }
    }
    Popup {
        objectName: "winners"
        title: "Người thắng giải"
        dialogWidth: 760
        // As tall as its rows, up to 700; an empty list keeps room to say so.
        dialogHeight: 148 + Math.min(552, Math.max(320, winnerRows.rowsHeight))

        List {
            id: winnerRows
            objectName: "rows"
            anchors.fill: parent
            spacing: 0
            emptyText: "Chưa có người thắng giải"
            row: Item {
                id: row
                property int number
                width: winnerRows.rowWidth; height: 62

                Well { visible: row.number % 2 === 1; anchors.fill: parent; radius: 14 }
                Picture { x: 20; y: 9; width: 44; height: 44; source: ["🥇", "🥈", "🥉"][row.number - 1] ?? "" }
                Label { objectName: "rank"; x: 70; width: 100; height: 62; centred: true }
                Label { objectName: "name"; x: 180; width: row.width - 200; height: 62; bold: true }
            }
        }
    }
}
