import QtQuick
import "qrc:/ui"
import "qrc:/estate/map"

Item {
    anchors.centerIn: parent
    width: 1600
    height: 900

    Popup {
        objectName: "leaderboards"
        visible: true
        title: "Bảng xếp hạng"
        dialogWidth: 1500
        dialogHeight: 840

        Column {
            spacing: 8

            Tab { objectName: "estateTab"; width: 290; text: "Top tài sản" }
            Tab { objectName: "chipTab"; width: 290; text: "Top chip" }
            Tab { objectName: "gemTab"; width: 290; text: "Top gem" }
            Tab { objectName: "vipTab"; width: 290; text: "Top VIP" }
            Label { objectName: "eventTitle"; width: 290; centred: true; color: Theme.muted }
            Label { objectName: "ownTopUps"; width: 290; centred: true; color: Theme.gold }
        }
        Picture { x: -10; y: 385; width: 310; height: 310; source: "Effect/rays"; opacity: 0.5 }
        Picture { x: 45; y: 440; width: 200; height: 200; source: "🏆" }
        Item {
            anchors { fill: parent; leftMargin: 320 }

            RankingList { objectName: "pointRanking" }
            RankingList { objectName: "chipRanking"; valueHead: "Chip"; valueIcon: "Icon/chip"; visitable: true }
            RankingList { objectName: "estateRanking"; valueHead: "Điểm tài sản"; valueIcon: "🏠"; visitable: true }
            Spinner { objectName: "waiting"; anchors.horizontalCenter: parent.horizontalCenter; y: 200 }
        }
    }
    Popup {
        objectName: "visitedEstate"
        closesSilently: true
        dialogWidth: 1160
        dialogHeight: 870

        MadControll { objectName: "map"; anchors.fill: parent }
    }
}
