import QtQuick
import "qrc:/ui"
import "qrc:/shop"

MoneyScene {
    title: "Đổi chip lấy gem"

    component Side: Showcase { y: 70; width: 560; height: 380; pictureCentre: 116; pictureSize: 170 }

    Label { objectName: "name"; width: parent.width; height: 52; size: Theme.large; bold: true; centred: true }
    Side {
        source: "SHOP/gold4"

        Fact { x: 40; y: 218; width: 480; text: "Chip đang có"; labelName: "chips" }
        Input { objectName: "cost"; x: 40; y: 278; text: "0"; icon: "Icon/chip"; readOnly: true }
    }
    Picture { x: 608; y: 210; width: 100; height: 100; source: "Icon/play"; tint: Theme.gold }
    Side {
        x: 756
        source: "Icon/gem"
        colour: "#2672c4"

        Fact { x: 40; y: 218; width: 480; text: "Gem đang có"; labelName: "gems" }
        Input { objectName: "gemsWanted"; x: 40; y: 278; placeholder: "Số gem muốn đổi"; icon: "Icon/gem"; digits: true }
    }
    Label { objectName: "terms"; y: 464; width: parent.width; height: 60; centred: true }
    Button { objectName: "convert"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 340; height: 96; text: "Đổi gem"; kind: "gold" }
}
