import QtQuick
import "qrc:/ui"

Popup {
    objectName: "tournamentPlayers"
    title: "Người chơi giải đấu"

    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 160; height: 160; source: "🏆" }
    Label { y: 250; width: parent.width; text: "Chưa có người chơi nào"; centred: true; color: Theme.muted }
}
