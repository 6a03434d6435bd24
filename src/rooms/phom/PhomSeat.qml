import QtQuick
import "qrc:/ui"
import "qrc:/rooms/common"

Seat {
    id: seat

    // Where the seat's cards lie, on the canvas.
    property point handAt
    property point discardsAt
    property point upperRowAt
    property point lowerRowAt
    // Where the seat's marks lie, from its top left corner, clear of every avatar: the middle of the rank or the
    // special win, and the middles of the top edges of the score and of an eat note. The note shows during play,
    // where the gain or loss floats after it.
    property point medalAt: Qt.point(100, 226)
    // The middle of the rank, where it differs from that of the special win.
    property point rankAt: medalAt
    property point scoreAt: Qt.point(100, 260)
    property point noteAt: Qt.point(100, -48)

    component Zone: Item {
        property point at

        x: at.x - parent.x
        y: at.y - parent.y
    }
    component Tag: Rectangle {
        property alias labelName: words.objectName
        property point at

        visible: words.text !== ""
        x: at.x - width / 2; y: at.y
        width: words.implicitWidth + 32; height: 42
        radius: 21
        color: Theme.deepNight
        border { width: 2; color: Theme.gold }

        Label { id: words; anchors.centerIn: parent; size: 26; bold: true }
    }
    component MeldBorder: Rectangle {
        objectName: "meldBorder"
        visible: false
        radius: 16
        color: Qt.alpha(border.color, 0.55)
        border.width: 4
    }

    Zone { objectName: "upperRow"; at: seat.upperRowAt }
    Zone { objectName: "lowerRow"; at: seat.lowerRowAt }
    Zone { objectName: "discards"; at: seat.discardsAt }
    Zone {
        objectName: "meldBorders"
        at: seat.handAt

        MeldBorder { border.color: "#f373f0" }
        MeldBorder { border.color: "#8bd167" }
        MeldBorder { border.color: "#f77b73" }
    }
    Zone { objectName: "hand"; at: seat.handAt }

    Picture { objectName: "roundStarter"; visible: false; x: 150; y: 4; width: 48; height: 48; source: "Phom/starter" }
    Tag { labelName: "note"; at: seat.noteAt }
    Tag { labelName: "score"; at: seat.scoreAt }
    RankMedal { x: seat.rankAt.x - width / 2; y: seat.rankAt.y - height / 2 }
    Ribbon { objectName: "special"; visible: false; x: seat.medalAt.x - width / 2; y: seat.medalAt.y - height / 2; width: 224; size: 28 }
}
