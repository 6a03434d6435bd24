import QtQuick
import "qrc:/ui"
import "qrc:/estate/cells"

Panel {
    id: panel

    readonly property bool ownsParts: true
    readonly property bool choosing: avatars.visible || borders.visible || skins.visible

    width: 420; height: 860

    Avatar { objectName: "avatar"; x: 20; y: 20 }
    Label { objectName: "name"; x: 154; y: 30; width: 246; size: 32; bold: true }
    Row {
        x: 154; y: 84
        spacing: 8

        Label { objectName: "vip"; height: 40; bold: true; color: Theme.gold; rightPadding: 20 }
        Picture { y: 2; width: 36; height: 36; source: "🛡️" }
        Label { objectName: "shields"; height: 40 }
    }
    Picture { x: 70; y: 136; width: 280; height: 280; source: "Effect/rays" }
    Picture { objectName: "figure"; x: 105; y: 166; width: 210; height: 210 }
    Item {
        x: 20; y: 404; width: 380; height: 436

        Well {
            visible: !panel.choosing
            width: parent.width; height: 296

            Column {
                x: 18; y: 14; width: parent.width - 36
                spacing: 20

                Fact { text: "Chip"; labelName: "chips" }
                Fact { text: "Gem"; labelName: "gems" }
                Fact { text: "Điểm tài sản"; labelName: "points" }
                Fact { text: "Doanh thu"; labelName: "revenue" }
            }
        }
        Row {
            visible: !panel.choosing
            anchors.bottom: parent.bottom

            IconButton { objectName: "chooseAvatar"; width: 120; text: "Avatar"; icon: "Icon/user" }
            IconButton { objectName: "chooseBorder"; width: 120; text: "Khung"; icon: "🖼️" }
            IconButton { objectName: "chooseSkin"; width: 140; text: "Trang phục"; icon: "👘" }
        }
        List { id: avatars; objectName: "avatars"; visible: false; width: parent.width; height: 340; columns: 3; row: ItemBoderAvatarInfoView {} }
        List {
            id: borders
            objectName: "borders"
            visible: false
            width: parent.width; height: 340
            columns: 3
            emptyText: "Bạn chưa có khung nào.\nHãy ghé cửa hàng vật phẩm."
            row: ItemBoderAvatarInfoView { under: "Avatar/avt" }
        }
        List { id: skins; objectName: "skins"; visible: false; width: parent.width; height: 340; columns: 2; row: Item_Skin { width: skins.rowWidth } }
        Button { objectName: "closeList"; visible: panel.choosing; anchors.bottom: parent.bottom; width: parent.width; text: "Xong"; kind: "gold" }
    }
}
