// The profile's tab of VIP progress and of what the present level gives.
import QtQuick
import "qrc:/ui"

Item {
    objectName: "vipPage"

    component Reward: Well {
        property alias icon: picture.source
        property alias labelName: words.objectName
        readonly property bool given: words.text !== ""

        visible: given
        width: parent.width; height: 92

        Picture { id: picture; x: 24; y: 16; width: 60; height: 60 }
        Label { id: words; x: 110; width: parent.width - 130; height: parent.height; size: 30 }
    }

    Well {
        width: parent.width; height: 216

        Label { objectName: "points"; y: 22; width: parent.width; size: Theme.large; bold: true; centred: true; color: Theme.gold }
        Label { objectName: "level"; x: 40; y: 62; size: 32; bold: true }
        Label { objectName: "nextLevel"; x: parent.width - width - 40; y: 62; size: 32; bold: true }
        Bar { objectName: "progress"; x: 40; y: 114; width: parent.width - 80; height: 34 }
        Label { objectName: "minPoints"; x: 40; y: 160; color: Theme.muted }
        Label { objectName: "maxPoints"; x: parent.width - width - 40; y: 160; color: Theme.muted }
    }
    Label { objectName: "benefits"; y: 240; size: 32; bold: true; color: Theme.gold }
    Column {
        y: 302
        width: parent.width
        spacing: 12

        Reward { id: first; labelName: "once"; icon: "🎁" }
        Reward { labelName: "daily"; icon: "Icon/chip" }
        Reward { labelName: "percent"; icon: "📈" }
    }
    Label {
        visible: !first.given
        y: 302
        width: parent.width; height: 280
        text: "Đạt VIP 1 để nhận thưởng mỗi ngày và mỗi lần nạp"
        centred: true
        color: Theme.muted
    }
}
