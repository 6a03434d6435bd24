import QtQuick
import "qrc:/ui"

Popup {
    objectName: "orderForm"
    dialogWidth: 1160
    dialogHeight: 780

    component Field: Input { width: 536 }
    component Caption: Label { size: Theme.small; color: Theme.muted }

    Caption { text: "Số lượng" }
    Field { objectName: "quantity"; y: 36; digits: true; limit: 9; icon: "Icon/shop" }
    Caption { x: 560; text: "Tổng số chip" }
    Field { objectName: "cost"; x: 560; y: 36; readOnly: true; icon: "Icon/chip" }
    Caption { y: 138; text: "Địa chỉ nhận hàng" }
    Grid {
        y: 174
        columns: 2
        columnSpacing: 24
        rowSpacing: 16

        Field { objectName: "name"; placeholder: "Họ và tên" }
        Field { objectName: "phone"; placeholder: "Số điện thoại" }
        Field { objectName: "house"; placeholder: "Số nhà" }
        Field { objectName: "street"; placeholder: "Tên đường" }
        Field { objectName: "ward"; placeholder: "Phường, xã" }
        Field { objectName: "district"; placeholder: "Quận, huyện" }
        Field { objectName: "city"; placeholder: "Tỉnh, thành phố" }
    }
    Button { objectName: "order"; anchors { right: parent.right; bottom: parent.bottom } width: 340; height: 96; text: "Đặt hàng"; kind: "gold" }
}
