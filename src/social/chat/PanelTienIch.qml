// Lies on the chat window's page and leaves its tabs within reach.
import QtQuick
import "qrc:/ui"

Item {
    width: 1600
    height: 900

    component Utility: Tap {
        id: utility

        property string icon
        property string text
        property string hint

        width: 380; height: 380

        Panel { anchors.fill: parent }
        Picture { x: 50; y: 0; width: 280; height: 280; source: "Effect/rays"; opacity: 0.5 }
        Picture { x: 110; y: 60; width: 160; height: 160; source: utility.icon }
        Label { y: 256; width: parent.width; text: utility.text; size: Theme.large; bold: true; centred: true; color: Theme.gold }
        Label { y: 308; width: parent.width; text: utility.hint; size: Theme.small; centred: true; color: Theme.muted }
    }

    Well {
        x: 362; y: 146
        width: 1146; height: 596
        color: Theme.deepNight

        Row {
            anchors.centerIn: parent
            spacing: 48

            Utility { objectName: "openSafeBox"; icon: "🔐"; text: "Két sắt"; hint: "Rút chip ngay tại bàn" }
            Utility { objectName: "clanAid"; icon: "🏯"; text: "Bang hội"; hint: "Cứu trợ thành viên" }
        }
        IconButton { objectName: "closeUtilities"; x: parent.width - 96; y: 16; icon: "Icon/close" }
    }
}
