// The player's portrait, name and balances. What is put in it goes on the line below the name.
import QtQuick
import "qrc:/ui"

Item {
    id: header

    default property alias details: line.data
    // Whether the portrait, which opens the profile, makes no sound.
    property bool profileSilent: false
    readonly property bool ownsParts: true

    objectName: "header"
    width: 860
    height: 112

    Tap {
        objectName: "profile"
        silent: header.profileSilent
        width: 370; height: 112
        pressedScale: 0.98

        Avatar { objectName: "avatar"; y: 4; width: 104 }
        Label { objectName: "name"; x: 116; y: 14; width: 250; size: 30; bold: true }
        Row { id: line; x: 116; y: 58; spacing: 8 }
    }
    // Their pills start 32 units down, below the banner that may hang over them.
    Balance { objectName: "buyChips"; labelName: "chips"; x: 376; y: 22; width: 260; buyable: true }
    Balance { objectName: "buyGems"; labelName: "gems"; x: 648; y: 22; width: 220; icon: "Icon/gem"; buyable: true }
}
