import QtQuick
import "qrc:/ui"

MoneyScene {
    title: "Tặng chip"

    GiftForm { unit: "chip"; icon: "Icon/chip"; picture: "🎁"; colour: Theme.red }
}
