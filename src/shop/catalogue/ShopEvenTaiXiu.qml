import QtQuick

ShopFrame {
    objectName: "eventShop"
    title: "Nạp chip sự kiện"

    ShopHalf { objectName: "chipHalf" }
}
