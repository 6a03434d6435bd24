import QtQuick
import "qrc:/ui"
import "qrc:/minigames/wheels"

Item {
    // The thumbnail whose tab is the free wheel. Not the first, which is chosen from the start.
    readonly property int wheelIndex: 1
    readonly property bool ownsParts: true

    objectName: "eventsPopup"
    anchors.fill: parent
    visible: false

    Popup {
        objectName: "panel"
        visible: true
        title: "Sự kiện"
        dialogWidth: 1400
        dialogHeight: 850

        Column {
            objectName: "thumbnails"
            spacing: 4

            EventThumbnail { objectName: "daily"; text: "Quà ngày"; growth: 1 }
            EventThumbnail { objectName: "lucky"; text: "Vòng quay" }
            EventThumbnail { objectName: "piggy"; text: "Đập heo"; hasAction: true }
            EventThumbnail { objectName: "topup"; text: "Tích lũy"; hasAction: true }
        }
        Well {
            x: 270
            width: 1066; height: 597
            radius: 30

            Label { anchors.centerIn: parent; text: "Đang tải hình ảnh…"; color: Theme.muted }
            Picture { objectName: "poster"; anchors.fill: parent }
        }
        Button { objectName: "openWheel"; x: 290; y: 612; width: 420; text: "Vòng quay miễn phí"; icon: "Game/wheel"; kind: "green"; silent: true }
        Picture { objectName: "actionPicture"; x: 900; y: 612; width: 80; height: 80 }
        Button { objectName: "action"; x: 996; y: 612; width: 320; text: "Xem chi tiết"; kind: "gold" }
    }
    FreeWheel { area: Qt.rect(402, 141, 1066, 702) }
}
