import QtQuick
import "qrc:/ui"

Popup {
    objectName: "createRoom"
    title: "TẠO BÀN"
    dialogWidth: 900
    dialogHeight: 590

    Label { width: parent.width; text: "Mức cược"; centred: true; color: Theme.muted }
    Label { objectName: "bet"; y: 34; width: parent.width; size: 56; bold: true; centred: true; color: Theme.gold }
    IconButton { objectName: "less"; y: 110; icon: "Icon/minus"; silent: true }
    Slider { objectName: "slider"; x: 92; y: 110; width: 652; stepSize: 1 }
    IconButton { objectName: "more"; x: 756; y: 110; icon: "Icon/plus"; silent: true }
    Input { objectName: "password"; y: 214; width: parent.width; icon: "Icon/lock"; placeholder: "Mật khẩu bàn (không bắt buộc)"; password: true }
    Label { objectName: "error"; y: 300; width: parent.width; height: 56; centred: true; color: Theme.error }
    Button { objectName: "ok"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } text: "Tạo bàn"; kind: "gold" }
}
