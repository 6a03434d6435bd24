import QtQuick
import "qrc:/ui"

Column {
    x: 24
    width: parent.width - 48

    Switch { objectName: "sound"; width: parent.width; text: "Âm thanh"; icon: "Icon/sound" }
    Switch { objectName: "music"; width: parent.width; text: "Nhạc nền"; icon: "Icon/music" }
    Switch { objectName: "refuseInvitations"; width: parent.width; text: "Từ chối lời mời chơi"; icon: "Icon/invite" }
}
