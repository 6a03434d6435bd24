// The owner's settings: who may join, and how much the deputies may give in aid.
import QtQuick
import "qrc:/ui"

Item {
    objectName: "ViewCauHinh"
    anchors.fill: parent

    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 900; height: parent.height

        Column {
            x: 50; y: 40
            width: 800
            spacing: 28

            Switch { objectName: "ToggleDuyet"; width: parent.width; text: "Duyệt thành viên xin vào"; icon: "🛂" }
            Item {
                width: parent.width; height: Theme.target

                Label { height: parent.height; text: "VIP tối thiểu"; size: 30 }
                Dropdown {
                    objectName: "DropDownVip"
                    x: parent.width - width
                    width: 300
                    options: ["VIP 0", "VIP 1", "VIP 2", "VIP 3", "VIP 4", "VIP 5", "VIP 6", "VIP 7", "VIP 8", "VIP 9", "VIP 10"]
                }
            }
            Switch { objectName: "AllowCuuTro"; width: parent.width; text: "Bang phó được cứu trợ"; icon: "🆘" }
            Item {
                width: parent.width; height: Theme.target

                Label { height: parent.height; text: "Bang phó cứu trợ tối đa"; size: 30 }
                Input { objectName: "MaxChipCuuTro"; x: parent.width - width; width: 300; digits: true; icon: "Icon/chip" }
            }
        }
        Button {
            objectName: "DongY"
            anchors { bottom: parent.bottom; bottomMargin: 32; horizontalCenter: parent.horizontalCenter }
            width: 320
            text: "Lưu"
            kind: "gold"
        }
    }
}
