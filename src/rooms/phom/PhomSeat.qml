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

    component Zone: Item {
        property point at

        x: at.x - parent.x
        y: at.y - parent.y
    }
    component Tag: Rectangle {
        property alias labelName: words.objectName

        visible: words.text !== ""
        x: 100 - width / 2; y: 76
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
    Tag { labelName: "note" }
    Tag { labelName: "score" }
    RankMedal { x: 44; y: 12 }
    Ribbon { objectName: "special"; visible: false; x: -12; y: 14; width: 224; size: 28 }
}
