import QtQuick
import "qrc:/ui"

Item {
    id: module

    property bool married: false
    readonly property bool ownsParts: true

    component Spouse: Item {
        property alias figureName: figure.objectName
        property alias labelName: caption.objectName

        y: 370; width: 290

        Picture { id: figure; x: 15; width: 260; height: 260 }
        Well {
            y: 260; width: parent.width; height: 60

            Label { id: caption; anchors { fill: parent; margins: 8 } bold: true; centred: true }
        }
    }

    objectName: "PanelWedding"
    visible: false
    anchors.centerIn: parent
    width: 1600
    height: 900

    Cover { color: Theme.night }
    Picture { anchors.fill: parent; source: "Wedding/garden" }
    IconButton { objectName: "back"; x: 24; y: 24; icon: "Icon/back" }
    Label { x: 124; y: 24; height: 80; text: "Se duyên"; size: Theme.title; bold: true; color: Theme.gold }

    Picture { x: 90; y: 370; width: 330; height: 420; source: "Wedding/matchmaker" }
    Rectangle {
        objectName: "speech"
        visible: words.text !== ""
        x: 30; y: 140; width: 600; height: 200
        radius: 32
        color: Theme.text

        Rectangle { x: 200; y: parent.height - 22; width: 44; height: 44; rotation: 45; color: parent.color }
        Label { id: words; objectName: "words"; anchors { fill: parent; margins: 20 } wraps: true; centred: true; shrinks: true; color: Theme.ink }
    }

    Spouse { x: module.married ? 760 : 915; figureName: "own"; labelName: "ownName" }
    Spouse { visible: module.married; x: 1070; figureName: "partner"; labelName: "partnerName" }
    Picture { visible: module.married; x: 1010; y: 350; width: 100; height: 100; source: "💞" }

    Row {
        x: 1060 - width / 2; y: 790
        spacing: 14

        Button { objectName: "gender"; text: "Giới tính"; icon: "Icon/user" }
        Button { objectName: "openLetters"; text: "Lời ngỏ"; icon: "💌" }
        Button { objectName: "propose"; text: "Cầu hôn"; icon: "💍"; kind: "gold" }
        Button { objectName: "divorce"; visible: module.married; text: "Ly hôn"; icon: "💔"; kind: "red" }
    }

    // Made at the first tap on their buttons.
    Later { objectName: "proposing"; visible: made; anchors.fill: parent; sourceComponent: Proposal {} }
    Later { objectName: "answering"; visible: made; anchors.fill: parent; sourceComponent: ProposalLetters {} }
    Popup {
        objectName: "genderPanel"
        title: "Giới tính của bạn"
        closable: false
        dialogWidth: 800
        dialogHeight: 500

        Well {
            width: 350; height: 350

            Picture { objectName: "figure"; anchors { fill: parent; margins: 36 } }
        }
        Column {
            x: 390
            spacing: 8

            Tab { objectName: "man"; width: 346; height: 104; size: Theme.large; text: "Nam" }
            Tab { objectName: "woman"; width: 346; height: 104; size: Theme.large; text: "Nữ" }
        }
        Button { objectName: "ok"; x: 390; y: 268; width: 346; text: "Xác nhận"; kind: "gold" }
    }
    MessageBox {
        objectName: "confirm"
        closable: false

        Button { objectName: "no"; text: "Quay lại" }
        Button { objectName: "yes"; text: "Đồng Ý"; kind: "gold" }
    }
}
