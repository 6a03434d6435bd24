import QtQuick
import "qrc:/ui"

Popup {
    objectName: "exchange"
    title: "Quy đổi"
    dialogWidth: 1160
    dialogHeight: 600

    // One direction of the exchange. `names`: the two amounts, less, more, and the button.
    component Direction: Well {
        id: direction

        property var names
        property var icons
        property string text
        property string kind: "plain"

        width: 536; height: 452

        Label { y: 20; width: parent.width; text: direction.text; size: 30; bold: true; centred: true }
        HoldButton { objectName: direction.names[2]; x: 24; y: 84; icon: "Icon/minus" }
        Balance { labelName: direction.names[0]; x: 116; y: 84; width: 304; icon: direction.icons[0] }
        HoldButton { objectName: direction.names[3]; x: 432; y: 84; icon: "Icon/plus" }
        Picture { x: 240; y: 172; width: 56; height: 56; source: "Icon/down" }
        Balance { labelName: direction.names[1]; x: 116; y: 236; width: 304; icon: direction.icons[1] }
        Button { objectName: direction.names[4]; x: 148; y: 346; text: "Quy đổi"; kind: direction.kind }
    }

    Direction {
        text: "Kim cương lấy điểm"
        names: ["gemsIn", "pointsOut", "fewerGems", "moreGems", "toPoints"]
        icons: ["Icon/gem", "Icon/coin"]
        kind: "gold"
    }
    Direction {
        x: 560
        text: "Điểm lấy kim cương"
        names: ["pointsIn", "gemsOut", "fewerPoints", "morePoints", "toGems"]
        icons: ["Icon/coin", "Icon/gem"]
    }
}
