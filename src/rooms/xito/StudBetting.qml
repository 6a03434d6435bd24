// The pot in the middle of a stud table, and the betting buttons in the corner.
import QtQuick
import "qrc:/ui"

Item {
    id: betting

    // The captions of the two raises that differ between the games.
    property string part4Text
    property string part2Text
    property real potY: 340

    objectName: "betting"
    anchors.fill: parent

    Well {
        objectName: "pot"
        visible: false
        x: 610; y: betting.potY
        width: 380; height: 96
        radius: 48
        color: Theme.night
        border { width: 2; color: Theme.trim }

        Picture { x: 10; y: -14; width: 112; height: 100; source: "Stud/pot" }
        Label { objectName: "potTotal"; x: 124; y: 8; width: 232; height: 46; size: Theme.title; bold: true; centred: true; shrinks: true; color: Theme.gold }
        Label { x: 124; y: 54; height: 32; text: "Vừa tố"; size: Theme.small; color: Theme.muted }
        Label { objectName: "lastBet"; x: 208; y: 54; width: 144; height: 32; size: Theme.small; shrinks: true; horizontalAlignment: Text.AlignRight }
    }
    // The player's betting buttons, made the first time that the turn comes.
    Later {
        objectName: "actionButtons"
        visible: made
        anchors.fill: parent

        sourceComponent: Item {
            Item {
                objectName: "actions"
                visible: false
                x: 796; y: 804

                Button { objectName: "fold"; width: 180; text: "Úp bỏ"; kind: "red" }
                Button { objectName: "check"; x: 192; width: 210; text: "Nhường tố" }
                Button { objectName: "call"; x: 192; width: 210; text: "Theo"; kind: "gold" }
                Button { objectName: "raise"; x: 414; width: 160; text: "Tố"; kind: enabled ? "gold" : "plain" }
                Button { objectName: "moreRaises"; x: 586; width: 202; text: "Tố thêm"; kind: "green" }
                Well {
                    objectName: "turnNotice"
                    x: 560; y: -60
                    width: 228; height: 46

                    Label { anchors.fill: parent; text: "Đến lượt bạn"; size: 26; centred: true; color: Theme.gold }
                }
                Well {
                    id: raises

                    property real unfolded: 0

                    objectName: "raises"
                    visible: false
                    x: 388; y: -214
                    width: 400; height: 202
                    radius: 36
                    color: Theme.night
                    border { width: 2; color: Theme.trim }
                    transform: Scale { origin.y: raises.height; yScale: raises.unfolded }

                    Button { objectName: "raiseMulti2"; x: 14; y: 14; width: 180; text: "Tố x2" }
                    Button { objectName: "raisePart4"; x: 206; y: 14; width: 180; text: betting.part4Text }
                    Button { objectName: "raisePart2"; x: 14; y: 106; width: 180; text: betting.part2Text }
                    Button { objectName: "raiseAll"; x: 206; y: 106; width: 180; text: "Tố tất cả"; size: 28; kind: "red" }
                }
            }
        }
    }
}
