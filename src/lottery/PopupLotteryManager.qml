import QtQuick
import "qrc:/ui"
import "qrc:/core/ui"
import "bet"
import "results"

Scene {
    readonly property bool ownsParts: true

    component Entry: Tap {
        id: entry

        property string text
        property string detail
        property string icon

        width: 560; height: 232

        Panel { anchors.fill: parent }
        Picture { x: 36; y: 52; width: 128; height: 128; source: entry.icon }
        Label { x: 196; y: 48; text: entry.text; size: Theme.title; bold: true; color: Theme.gold }
        Label { x: 196; y: 108; width: 330; text: entry.detail; wraps: true; color: Theme.muted }
    }

    objectName: "lotteryScreen"
    visible: false
    z: -1  // below the shop and every other popup
    backdropTint: "#b8dcff"
    // The top row is full on every page, so announcements pass unseen here.
    bannerWidth: 0

    IconButton { objectName: "back"; x: 20; y: 20; icon: "Icon/back" }
    Avatar { objectName: "avatar"; x: 114; y: 10; width: 100 }
    Label { objectName: "name"; x: 226; y: 20; width: 240; height: 80; size: 30; bold: true }
    Balance { objectName: "openShop"; labelName: "chips"; x: 476; y: 20; buyable: true }
    TimeBox { objectName: "topTime"; x: 820; y: 26; width: 260; height: 68 }
    GreyableButton { objectName: "betNow"; x: 1130; y: 20; text: "Đặt cược"; silent: true }
    IconButton { objectName: "home"; x: 1410; y: 20; icon: "🏠" }
    IconButton { objectName: "openSettings"; x: 1504; y: 20; icon: "Icon/settings" }

    Item {
        objectName: "main"
        x: 110; y: 124

        Panel {
            width: 790; height: 756

            Picture { x: 145; y: 14; width: 500; height: 500; source: "Effect/rays" }
            Label { y: 24; width: parent.width; text: "LÔ ĐỀ MIỀN BẮC"; size: 60; bold: true; centred: true; color: Theme.gold }
            Ball { x: 70; y: 240; width: 130; text: "39"; colour: "#2672c4" }
            Ball { x: 590; y: 240; width: 130; text: "52"; colour: "#a83fb0" }
            Ball { x: 160; y: 160; width: 170; text: "79"; colour: Theme.felt }
            Ball { x: 460; y: 160; width: 170; text: "86"; colour: Theme.deepGold }
            Ball { x: 285; y: 170; width: 220; text: "68" }
            Item {
                property bool open: false

                objectName: "window"
                y: 424
                width: parent.width

                Label {
                    x: 60; y: parent.open ? 0 : 30
                    width: parent.width - 120
                    text: parent.open ? "Thời gian đặt cược còn lại" : "Đã hết giờ đặt cược\nHãy chờ xem kết quả nhé!"
                    size: Theme.large
                    centred: true
                }
                TimeBox { objectName: "time"; x: 195; y: 56; width: 400; height: 100; size: 68 }
            }
            GreyableButton { objectName: "bet"; x: 195; y: 616; width: 400; height: 104; size: Theme.title; text: "Đặt cược" }
        }
        Column {
            x: 820
            spacing: 30

            Entry {
                objectName: "results"; text: "Kết quả"; detail: "Thắng thua hôm nay và sáu kỳ quay gần nhất"; icon: "🏆"

                Marker { objectName: "newResults"; x: 516; y: 20 }
            }
            Entry { objectName: "history"; text: "Lịch sử"; detail: "Các số bạn đã đánh trong mười ngày"; icon: "📜" }
            Entry { objectName: "statistics"; text: "Thống kê"; detail: "Số về nhiều, số lâu chưa về, số đặt nhiều"; icon: "📊" }
        }
    }
    BetLotteryManager { objectName: "betPanel" }
    HistoryMannager { objectName: "historyPanel" }
    ResultLotteryManager { objectName: "resultPanel" }
    StatisticalLotteryManager { objectName: "statisticsPanel" }
    PopupAlertManager {}
}
