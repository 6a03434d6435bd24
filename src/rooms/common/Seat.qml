// One seat. A game puts its own marks in it, and finds them as parts of the seat.
import QtQuick
import "qrc:/ui"

Item {
    id: seat

    // Set by the code.
    property bool own: false
    property bool taken: false
    // Which way the speech bubble opens.
    property bool speaksLeft: x > 900
    // Where the speech bubble starts, beside the avatar and clear of its level: its right edge when it opens to the
    // left, else its left edge; and its top.
    property point bubbleAt: Qt.point(speaksLeft ? 30 : 200, 0)
    // How wide its words may run before they wrap.
    property real speechWidth: 380
    // Where a gain or loss is written, from the seat's top left corner.
    property point moneyAt: Qt.point(0, -50)
    property bool moneyOnPlate: false
    // The middle of the result's top edge.
    property point resultAt: Qt.point(100, 72)
    readonly property bool ownsParts: true

    width: 200
    height: 190

    IconButton {
        objectName: "invite"
        visible: !seat.taken && !seat.own
        x: 50; y: 12
        width: 100; height: 100
        icon: "Icon/invite"
    }
    // Who sits here, made when the seat is first taken.
    Later {
        objectName: "occupant"
        visible: seat.taken
        anchors.fill: parent

        sourceComponent: Item {
            Rectangle { visible: timer.visible; x: 26; y: -12; width: 148; height: 148; radius: 74; color: "#40ffd766" }
            Tap {
                objectName: "info"
                x: 38; width: 124; height: 124
                silent: seat.own
                pressedScale: seat.own ? 1 : 0.95

                Avatar { objectName: "avatar"; width: 124 }
            }
            Ring { id: timer; objectName: "timer"; visible: false; x: 32; y: -6; width: 136; height: 136 }
            Well {
                y: 116
                width: 200; height: 74
                color: "#e612081c"

                Label { objectName: "name"; x: 8; y: 5; width: 184; size: Theme.small; centred: true }
                Label { objectName: "chips"; x: 8; y: 36; width: 184; height: 34; size: 26; bold: true; centred: true; shrinks: true; color: Theme.gold }
            }
            Badge { labelName: "level"; x: 140; y: 80; color: Theme.raised; border.color: Theme.trim }
            Picture { objectName: "clanLogo"; x: 8; y: 68; width: 50; height: 50 }
            Picture { objectName: "weddingRing"; x: 8; y: 8; width: 44; height: 44 }
        }
    }
    // What the seat shows over the game's marks: its result, a gain or loss, what its player says. Made
    // when first shown.
    Later {
        objectName: "marks"
        visible: made
        z: 2
        anchors.fill: parent

        sourceComponent: Item {
            Rectangle {
                visible: result.visible
                anchors { fill: result; leftMargin: -14; rightMargin: -14 }
                radius: 20
                color: "#e612081c"
            }
            Label { id: result; objectName: "result"; visible: false; x: seat.resultAt.x - width / 2; y: seat.resultAt.y; height: 42; size: 30; bold: true; outlined: true }
            Well { visible: seat.moneyOnPlate && money.text !== ""; anchors { fill: money; leftMargin: -8; rightMargin: -8 } color: "#e612081c" }
            Label {
                id: money
                objectName: "moneyChange"
                x: seat.moneyAt.x; y: seat.moneyAt.y
                width: 200; height: 44
                size: Theme.large; bold: true; centred: true; outlined: true; shrinks: true
            }
            Picture { objectName: "emotion"; visible: false; x: 45; y: 6; width: 110; height: 110 }
            Rectangle {
                objectName: "bubble"
                visible: false
                x: seat.speaksLeft ? seat.bubbleAt.x - width : seat.bubbleAt.x; y: seat.bubbleAt.y
                width: speech.width + 28; height: speech.height + 12
                radius: 20
                color: Theme.deepNight
                border { width: 2; color: Theme.gold }

                // As much as a player may type fits in three lines of the widest bubble, seven of the narrowest.
                Label { id: speech; objectName: "speech"; x: 14; y: 6; width: Math.min(implicitWidth, seat.speechWidth); size: 24; wraps: true; maximumLineCount: 7 }
            }
        }
    }
}
