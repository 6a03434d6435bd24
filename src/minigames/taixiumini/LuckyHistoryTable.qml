// The player's last bets.
import QtQuick

LuckyTable {
    objectName: "history"
    title: "Lịch sử cược"
    dialogWidth: 1400
    emptyText: "Bạn chưa cược ván nào"
    emptyPicture: "Icon/history"
    columns: [["order", "Phiên", 150], ["time", "Thời gian", 270], ["betting", "Cửa", 110], ["result", "Kết quả", 150],
              ["betMoney", "Tiền cược", 220], ["return", "Trả lại", 200], ["receive", "Nhận", 220]]
}
