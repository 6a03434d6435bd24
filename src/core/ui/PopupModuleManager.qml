import QtQuick
import "qrc:/ui"

Item {
    readonly property bool ownsParts: true

    objectName: "settings"
    anchors.fill: parent
    z: 50

    Popup {
        objectName: "menu"
        title: "Cài đặt"
        dialogWidth: 760
        dialogHeight: 600

        SettingSwitches {}
        Button { objectName: "hotline"; x: 24; y: 264; width: 648; icon: "Icon/phone"; silent: true }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: 8 }
            spacing: 24

            Button { objectName: "fanPage"; width: 312; text: "Trang cộng đồng"; size: 26; icon: "Icon/globe"; silent: true }
            Button { objectName: "logOut"; visible: false; width: 312; text: "Đăng xuất"; icon: "Icon/logout"; kind: "red" }
        }
    }
}
