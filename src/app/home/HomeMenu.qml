// The features that the home screen has no room for.
import QtQuick
import "qrc:/ui"

Popup {
    objectName: "menu"
    title: "Tiện ích"
    dialogWidth: 1380
    dialogHeight: 650

    component Entry: IconButton { width: 186; height: 140 }

    Grid {
        anchors.centerIn: parent
        columns: 7
        rowSpacing: 22

        Entry { objectName: "exchange"; text: "Đổi thưởng"; icon: "Icon/gold" }
        Entry { objectName: "changeGem"; text: "Đổi gem"; icon: "Icon/gem" }
        Entry { objectName: "giveGems"; text: "Tặng gem"; icon: "💝" }
        Entry { objectName: "loan"; text: "Ứng chip"; icon: "🏦" }
        Entry { objectName: "giftCode"; text: "Mã quà tặng"; icon: "🎟️" }
        Entry { objectName: "video"; text: "Xem video"; icon: "🎬" }
        Entry { objectName: "goodsShop"; text: "Phong thủy"; icon: "🏮" }
        Entry { objectName: "itemShop"; text: "Vật phẩm"; icon: "🖼️" }
        Entry { objectName: "wedding"; text: "Kết hôn"; icon: "💍" }
        Entry { objectName: "attack"; text: "Cướp biển"; icon: "⚔️" }
        Entry { objectName: "fortune"; text: "Xin xăm"; icon: "🎋" }
        Entry { objectName: "rename"; text: "Đổi tên"; icon: "✏️" }
        Entry { objectName: "vipLevels"; text: "Cấp VIP"; icon: "👑" }
        Entry { objectName: "clanList"; text: "Tìm bang"; icon: "🏯" }
        Entry { objectName: "posts"; text: "Đăng tin"; icon: "📣" }
        Entry { objectName: "godOfGamblers"; text: "Đoán thần bài"; icon: "🎩" }
        Entry {
            objectName: "tournament"; text: "Giải đấu"; icon: "🏅"

            // Until the tournament opens.
            Badge { objectName: "tournamentClock"; labelName: "time"; visible: false; x: parent.width - width + 6; y: -10 }
        }
        Entry { objectName: "eventNews"; text: "Tin sự kiện"; icon: "📰" }
        Entry { objectName: "news"; text: "Thông báo"; icon: "🔔" }
        Entry { objectName: "notice"; text: "Bảng tin"; icon: "📌" }
    }
}
