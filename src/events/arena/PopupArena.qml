// The view of a timed arena competition: its state and time, its players, and its top lists.
import QtQuick
import "qrc:/ui"

Popup {
    objectName: "arena"
    title: "Đấu trường"
    dialogWidth: 1400
    dialogHeight: 840

    Picture { objectName: "name"; width: 440; height: 150; source: "🏟️" }
    Column {
        x: 470
        spacing: 6

        Label { objectName: "status"; width: 420; color: Theme.muted }
        Label { objectName: "timeRemain"; width: 420; size: Theme.title; bold: true; color: Theme.gold }
        Label { objectName: "userCount"; width: 420 }
    }
    Column {
        x: parent.width - 330
        spacing: 14

        Button { objectName: "register"; width: 330; height: 80; text: "Đăng ký"; kind: "green" }
        Button { objectName: "start"; width: 330; height: 80; text: "Bắt đầu"; icon: "Icon/play"; kind: "gold" }
        Button { objectName: "finish"; visible: false; width: 330; height: 80; text: "Kết thúc" }
    }
    Row {
        y: 200
        spacing: 12

        Tab { objectName: "daily"; width: 260; text: "Top ngày"; checked: true }
        Tab { objectName: "weekly"; width: 260; text: "Top tuần" }
    }
    List {
        id: players
        objectName: "top"
        anchors { fill: parent; topMargin: 300 }
        spacing: 6
        emptyText: "Chưa có ai tham gia"

        row: Well {
            width: players.rowWidth; height: 88

            Picture { objectName: "rankPicture"; x: 30; y: 6; width: 76; height: 76 }
            Label { objectName: "rank"; width: 136; height: parent.height; size: Theme.large; bold: true; centred: true; color: Theme.muted }
            Label { objectName: "name"; x: 150; width: 640; height: parent.height; size: 30; bold: true }
            Picture { x: 820; y: 22; width: 44; height: 44; source: "Icon/chip" }
            Label { objectName: "chip"; x: 880; width: 400; height: parent.height; size: 30; bold: true; color: Theme.gold }
        }
    }
    Cover {
        objectName: "matching"
        visible: false

        Column {
            anchors.centerIn: parent
            spacing: 24

            Spinner { anchors.horizontalCenter: parent.horizontalCenter }
            Label { text: "Đang tìm đối thủ…"; size: Theme.large; bold: true }
        }
    }
}
