// The tournament: choosing a kind and a game, the waiting room with its leaderboards, and the bet cap.
import QtQuick
import "qrc:/ui"

Item {
    anchors.centerIn: parent
    width: 1600
    height: 900

    // Position p stands for game p + 1.
    component Game: Tap {
        id: tile

        property int game
        property string text
        property string picture
        property color colour

        width: 300; height: 200

        Rectangle {
            anchors.fill: parent
            radius: 26
            border { width: 3; color: Theme.trim }
            gradient: Gradient {
                GradientStop { position: 0; color: tile.colour }
                GradientStop { position: 1; color: Qt.darker(tile.colour, 3) }
            }
        }
        Picture { x: 70; y: 8; width: 160; height: 124; source: "Game/" + tile.picture }
        Label { y: 136; width: parent.width; height: 56; text: tile.text; bold: true; centred: true }
    }

    // Made when the server first lists the games, or seats the player in a waiting room.
    Later {
        objectName: "popups"
        visible: made
        anchors.fill: parent

        sourceComponent: Item {
            Popup {
                objectName: "tournament"
                title: "Đấu trường"
                dialogWidth: 1100
                dialogHeight: 330 + games.height

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 16

                    Tab { objectName: "winCount"; width: 330; text: "Trận thắng" }
                    Tab { objectName: "moneyWon"; width: 330; text: "Tiền thắng" }
                }
                Label { y: 96; width: parent.width; text: "Chọn trò chơi để vào đấu trường"; centred: true; color: Theme.muted }
                Grid {
                    id: games
                    objectName: "games"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 150
                    columns: 3
                    spacing: 24

                    Game { objectName: "game1"; game: 1; text: "Xì tố"; picture: "xito"; colour: "#a83fb0" }
                    Game { objectName: "game2"; game: 2; text: "Mậu binh"; picture: "maubinh"; colour: "#6a4fd0" }
                    Game { objectName: "game3"; game: 3; text: "Tài xỉu"; picture: "taixiu"; colour: "#c42a3a" }
                    Game { objectName: "game4"; game: 4; text: "Phỏm"; picture: "phom"; colour: "#2672c4" }
                    Game { objectName: "game5"; game: 5; text: "Tiến lên miền Nam"; picture: "tlmn"; colour: "#1f9a63" }
                    Game { objectName: "game6"; game: 6; text: "Tiến lên đếm lá"; picture: "tldl"; colour: "#1a8f8a" }
                }
            }

            Popup {
                objectName: "tournamentRoom"
                title: "Phòng chờ đấu trường"
                dialogWidth: 1400
                dialogHeight: 840

                // Week leaderboards are not asked for while this is set.
                property bool holdsWeekRanking: false

                Label { objectName: "game"; width: 420; height: 60; size: Theme.large; bold: true; color: Theme.gold }
                Row {
                    x: 440
                    spacing: 12

                    Tab { objectName: "dayTab"; width: 240; text: "Bảng ngày" }
                    Tab { objectName: "weekTab"; width: 240; text: "Bảng tuần" }
                }
                Well {
                    x: 0; y: 96
                    width: parent.width; height: 490

                    component Head: Label { y: 10; size: Theme.small; color: Theme.muted }

                    Head { x: 24; text: "Hạng" }
                    Head { x: 150; text: "Người chơi" }
                    Head { objectName: "valueHead"; x: 560; text: "Tiền thắng" }
                    Head { x: 820; text: "Phần thưởng" }
                    List {
                        id: leaders
                        objectName: "rows"
                        anchors { fill: parent; topMargin: 50; margins: 12 }
                        spacing: 4
                        emptyText: "Chưa có ai trên bảng xếp hạng"

                        row: Rectangle {
                            property bool strong: false

                            width: leaders.rowWidth; height: 76
                            radius: 16
                            color: strong ? Theme.raised : "transparent"

                            Label { objectName: "rank"; x: 12; width: 100; height: parent.height; size: 30; bold: true; centred: true; color: Theme.gold }
                            Label { objectName: "name"; x: 138; width: 400; height: parent.height; bold: true }
                            Label { objectName: "value"; x: 548; width: 240; height: parent.height; color: Theme.gold }
                            Label { objectName: "gift"; x: 808; width: parent.width - 820; height: parent.height; size: Theme.small }
                        }
                    }
                }
                Label { objectName: "ownRank"; y: 606; width: 400; height: 60; bold: true }
                Label { objectName: "ownScore"; x: 420; y: 606; width: 600; height: 60; bold: true; color: Theme.gold }
                Button { objectName: "join"; y: 600; x: parent.width - 340; width: 340; height: 90; text: "Vào chơi"; icon: "Icon/play"; kind: "gold" }
            }

            Popup {
                objectName: "betCap"
                title: "Chọn mức cược tối đa"
                dialogWidth: 900
                // One line of amounts leaves no hole above the button.
                dialogHeight: caps.rowsHeight > 90 ? 480 : 380

                List {
                    id: caps
                    objectName: "amounts"
                    anchors { fill: parent; bottomMargin: 120 }
                    // Up to four a line, in lines as even as they can be: no amount is left alone below the others.
                    columns: {
                        const count = Math.max(1, caps.count);
                        return Math.ceil(count / Math.ceil(count / 4));
                    }
                    spacing: 16
                    emptyText: "Không có mức cược nào"

                    row: Tab { width: caps.rowWidth; height: 90; size: 30 }
                }
                Button { objectName: "join"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 96; width: 320; height: 90; text: "Vào chơi"; kind: "gold" }
            }
        }
    }
}
