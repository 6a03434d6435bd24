import QtQuick
import "qrc:/ui"

Column {
    id: switches

    // The menu of home and the room list clicks as its switches are tapped; that of the tables does not.
    property bool clicks: true

    x: 24
    width: parent.width - 48

    Switch { objectName: "sound"; width: parent.width; clicks: switches.clicks; text: "Âm thanh"; icon: "Icon/sound" }
    Switch { objectName: "music"; width: parent.width; clicks: switches.clicks; text: "Nhạc nền"; icon: "Icon/music" }
    Switch { objectName: "refuseInvitations"; width: parent.width; clicks: switches.clicks; text: "Từ chối lời mời chơi"; icon: "Icon/invite" }
}
