// A grid of packages on sale.
import QtQuick
import "qrc:/ui"

List {
    id: list

    property bool gems: false
    property string priceUnit: "Đ"
    property bool silent: false

    anchors.fill: parent
    columns: 3
    spacing: 12
    emptyText: "Chưa có bảng giá. Vui lòng mở lại sau."
    row: PackageTile { width: list.rowWidth; gems: list.gems; priceUnit: list.priceUnit; silent: list.silent }
}
