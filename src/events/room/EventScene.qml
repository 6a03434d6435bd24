// The event: its lobby, and the dice game played for event chips over it.
import QtQuick
import "qrc:/ui"
import "qrc:/core/ui"
import "qrc:/events/shop"
import "qrc:/minigames/taixiumini"

Scene {
    Item {
        objectName: "waiting"
        anchors.fill: parent

        IconButton { objectName: "back"; x: 20; y: 20; icon: "Icon/back"; silent: true }
        Label { x: 300; y: 14; width: 1000; height: 100; text: "SỰ KIỆN TÀI XỈU"; size: 60; bold: true; centred: true; outlined: true; color: Theme.gold }

        Panel {
            x: 80; y: 140; width: 520; height: 580

            Avatar { objectName: "avatar"; x: 190; y: 34; width: 140 }
            Label { objectName: "name"; x: 24; y: 186; width: 472; height: 56; size: Theme.large; bold: true; centred: true }
            Label { x: 40; y: 262; width: 440; height: 40; text: "Chip sự kiện"; size: Theme.small; color: Theme.muted }
            Balance { labelName: "chips"; x: 40; y: 300; width: 440; icon: "Icon/coin" }
            Label { x: 40; y: 396; width: 440; height: 40; text: "Điểm sự kiện"; size: Theme.small; color: Theme.muted }
            Balance { labelName: "points"; x: 40; y: 434; width: 440; icon: "⭐" }
        }
        Panel {
            x: 640; y: 140; width: 840; height: 580
            gradient: Gradient {
                GradientStop { position: 0; color: "#17805a" }
                GradientStop { position: 1; color: Theme.deepFelt }
            }

            Picture { x: 300; y: 24; width: 240; height: 240; source: "Lucky/tray" }
            Picture { x: 360; y: 84; width: 120; height: 120; source: "🏆" }
            Label { objectName: "status"; x: 40; y: 282; width: 760; height: 56; size: Theme.large; bold: true; centred: true }
            Item {
                objectName: "countdown"
                visible: false
                x: 170; y: 344; width: 500; height: 120

                Well { anchors.fill: parent; radius: 60; color: Theme.deepNight; border { width: 2; color: Theme.trim } }
                Label { objectName: "time"; anchors.fill: parent; size: 80; bold: true; centred: true; shrinks: true; color: Theme.gold }
            }
            Label {
                x: 40; y: 478; width: 760; height: 80
                text: "Mua gói chip sự kiện để tham gia. Thắng nhiều, điểm cao, nhận quà lớn!"
                size: Theme.small; wraps: true; centred: true; color: Theme.text
            }
        }

        Button { objectName: "openRanking"; x: 80; y: 770; width: 300; icon: "Icon/trophy"; text: "Xếp hạng"; silent: true }
        Button { objectName: "openShop"; x: 400; y: 770; width: 300; kind: "green"; icon: "Icon/shop"; text: "Mua chip" }
        Button { objectName: "openRules"; x: 720; y: 770; width: 280; icon: "Icon/rules"; text: "Thể lệ"; silent: true }
        Button { objectName: "join"; x: 1060; y: 770; width: 420; kind: "gold"; size: 36; text: "Vào chơi"; silent: true }
    }

    // The dice game is made when the player first asks to join it.
    Item { objectName: "diceGameSpot"; anchors.fill: parent }

    // The popups are made when first opened.
    Later {
        objectName: "rulesSpot"
        visible: made
        anchors.fill: parent

        sourceComponent: Popup {
            objectName: "rules"
            closesSilently: true
            title: "Thể lệ sự kiện"
            dialogWidth: 1100; dialogHeight: 640

            Label {
                anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
                wraps: true
                size: 30
                lineHeight: 1.5
                text: ["🎟️ Mua gói chip sự kiện trong cửa hàng để tham gia.",
                       "🎲 Dùng chip sự kiện đặt cửa Tài hoặc Xỉu trong thời gian sự kiện mở.",
                       "⭐ Mỗi ván cược và mỗi lần thắng đều cộng điểm sự kiện.",
                       "🏆 Người chơi điểm cao nhất trên bảng xếp hạng nhận thưởng.",
                       "📬 Giải thưởng được gửi vào hộp thư lúc 10h00 sáng hôm sau khi sự kiện kết thúc."].join("\n")
            }
        }
    }
    Later {
        objectName: "rankingSpot"
        visible: made
        anchors.fill: parent

        sourceComponent: Popup {
            id: ranking
            objectName: "ranking"
            closesSilently: true
            title: "Bảng xếp hạng sự kiện"
            dialogWidth: 960; dialogHeight: 760

            readonly property var columns: [["rank", "Hạng", 200], ["username", "Người chơi", 400], ["point", "Điểm", 280]]

            Row {
                Repeater {
                    model: ranking.columns
                    Label { width: modelData[2]; height: 44; text: modelData[1]; size: Theme.small; centred: true; color: Theme.muted }
                }
            }
            List {
                id: rankRows
                objectName: "rows"
                anchors { fill: parent; topMargin: 52 }
                spacing: 0
                emptyText: "Chưa có ai ghi điểm"
                row: Item {
                    id: row
                    property int number
                    width: rankRows.rowWidth; height: 62

                    Well { visible: row.number % 2 === 1; anchors.fill: parent; radius: 14 }
                    Picture { x: 20; y: 9; width: 44; height: 44; source: ["🥇", "🥈", "🥉"][row.number - 1] ?? "" }
                    Row {
                        Repeater {
                            model: ranking.columns
                            Label {
                                objectName: modelData[0]
                                width: modelData[2]; height: 62
                                size: 26; centred: true; shrinks: true
                                color: index === ranking.columns.length - 1 ? Theme.gold : Theme.text
                            }
                        }
                    }
                }
            }
        }
    }
    Later { objectName: "shopSpot"; visible: made; anchors.fill: parent; sourceComponent: EventShopPanel { objectName: "shop" } }
    PopupAlertManager { objectName: "alert" }
}
