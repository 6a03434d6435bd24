import QtQuick
import "qrc:/ui"

StatisticalLotteryManager {
    Button { objectName: "back"; x: 570; y: 652; text: "Quay lại" }
}
