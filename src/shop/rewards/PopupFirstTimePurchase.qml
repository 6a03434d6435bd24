import QtQuick
import "qrc:/ui"
import "qrc:/shop"

Popup {
    objectName: "firstPurchase"
    z: Theme.layer.offers
    title: "Nạp lần đầu"
    dialogWidth: 1040
    dialogHeight: 580
    closesSilently: true

    Showcase { width: 440; height: parent.height; source: "SHOP/gold6"; pictureSize: 320 }
    Label { x: 470; y: 20; width: 506; text: "Thêm chip,\nthêm may mắn!"; size: 56; bold: true; centred: true; color: Theme.gold }
    Label { x: 480; y: 180; width: 486; height: 130; text: "Nạp lần đầu để vào bàn lớn, tích điểm VIP và mở quà tích lũy."; wraps: true; centred: true }
    Button { objectName: "buy"; x: 553; y: 336; width: 340; height: 96; text: "Nạp Ngay"; size: Theme.large; kind: "gold"; silent: true }
}
