// The features that the home screen has no room for.
import QtQuick
import "qrc:/ui"

Popup {
    objectName: "menu"
    title: "Tiện ích"
    closesSilently: true
    dialogWidth: 1380
    dialogHeight: 650

    component Entry: IconButton { width: 186; height: 140 }

    Grid {
        anchors.centerIn: parent
        columns: 7
        rowSpacing: 22

        Entry { objectName: "exchange"; text: "Đổi thưởng"; icon: "Icon/gold" }
        Entry { objectName: "changeGem"; text: "Đổi gem"; icon: "Icon/gem"; silent: true }
        Entry { objectName: "giveGems"; text: "Tặng gem"; icon: "💝"; silent: true }
        Entry { objectName: "loan"; text: "Ứng chip"; icon: "🏦"; silent: true }
        Entry { objectName: "giftCode"; text: "Mã quà tặng"; icon: "🎟️"; silent: true }
        Entry { objectName: "video"; text: "Xem video"; icon: "🎬" }
        Entry { objectName: "goodsShop"; text: "Phong thủy"; icon: "🏮"; silent: true }
        Entry { objectName: "itemShop"; text: "Vật phẩm"; icon: "🖼️"; silent: true }
        Entry { objectName: "wedding"; text: "Kết hôn"; icon: "💍"; silent: true }
        Entry { objectName: "attack"; text: "Cướp biển"; icon: "⚔️"; silent: true }
        Entry { objectName: "fortune"; text: "Xin xăm"; icon: "🎋" }
        Entry { objectName: "rename"; text: "Đổi tên"; icon: "✏️"; silent: true }
        Entry { objectName: "vipLevels"; text: "Cấp VIP"; icon: "👑"; silent: true }
        Entry { objectName: "clanList"; text: "Tìm bang"; icon: "🏯"; silent: true }
        Entry { objectName: "posts"; text: "Đăng tin"; icon: "📣"; silent: true }
        Entry { objectName: "godOfGamblers"; text: "Đoán thần bài"; icon: "🎩"; silent: true }
        Entry {
            objectName: "tournament"; text: "Giải đấu"; icon: "🏅"

            // Until the tournament opens.
            Badge { objectName: "tournamentClock"; labelName: "time"; visible: false; x: parent.width - width + 6; y: -10 }
        }
        Entry { objectName: "eventNews"; text: "Tin sự kiện"; icon: "📰"; silent: true }
        Entry { objectName: "news"; text: "Thông báo"; icon: "🔔" }
        Entry { objectName: "notice"; text: "Bảng tin"; icon: "📌" }
    }
}
