import QtQuick
import "qrc:/ui"
import "qrc:/shop"

Popup {
    objectName: "promotion"
    visible: true
    title: "Khuyến mãi"
    dialogWidth: 1040
    dialogHeight: 580
    closesSilently: true

    Showcase { width: 440; height: parent.height; source: "SHOP/gold5"; pictureSize: 320; colour: "#b0328a" }
    Label { objectName: "value"; x: 470; y: -10; width: 506; height: 190; size: 160; bold: true; centred: true; color: Theme.gold }
    Label { x: 470; y: 176; width: 506; text: "chip khi mua trong cửa hàng"; size: 32; centred: true }
    Fact { x: 530; y: 246; width: 386; text: "Đến hết ngày"; labelName: "endDate" }
    Button { objectName: "buy"; x: 553; y: 336; width: 340; height: 96; text: "Nạp Ngay"; size: Theme.large; kind: "gold"; silent: true }
}
