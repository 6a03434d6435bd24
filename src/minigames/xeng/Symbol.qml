// One of the eight symbols, or the clover of a lucky lamp.
import "qrc:/ui"

Picture {
    property int symbol: 0

    source: ["🍀", "🍎", "🍊", "🍐", "🔔", "🍉", "⭐", "Xeng/sevens", "Xeng/bar"][symbol]
}
