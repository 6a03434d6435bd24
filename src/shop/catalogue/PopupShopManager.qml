import QtQuick
import "qrc:/ui"

ShopFrame {
    objectName: "shopPopup"
    title: "Cửa hàng"

    component CurrencyTab: Tab {
        property alias icon: picture.source

        width: 264

        Picture { id: picture; x: 12; y: 23; width: 34; height: 34 }
    }

    Row {
        spacing: 8

        CurrencyTab { objectName: "chipTab"; text: "Nạp chip"; icon: "Icon/chip"; checked: true }
        CurrencyTab { objectName: "gemTab"; text: "Kim cương"; icon: "Icon/gem" }
    }
    Button { objectName: "history"; anchors.right: parent.right; width: 220; text: "Lịch sử"; icon: "Icon/history" }
    ShopHalf { objectName: "chipHalf" }
    ShopHalf { objectName: "gemHalf"; gems: true; visible: false }
}
