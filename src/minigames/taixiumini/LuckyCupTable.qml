// The top winners.
import QtQuick

LuckyTable {
    objectName: "cup"
    title: "Bảng xếp hạng"
    dialogWidth: 960
    medals: true
    columns: [["rank", "Hạng", 200], ["username", "Người chơi", 380], ["money", "Tiền thắng", 300]]
}
