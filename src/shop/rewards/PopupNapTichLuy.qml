import QtQuick
import "qrc:/ui"
import "qrc:/shop"

Popup {
    objectName: "topUpTiers"
    visible: true
    title: "Nạp tích lũy"
    dialogWidth: 1380
    dialogHeight: 780

    component Head: Label { size: Theme.small; color: Theme.muted }

    Showcase {
        width: 330; height: parent.height
        source: "🧧"
        pictureCentre: 190

        Label { y: 380; width: parent.width; text: "Bạn đã nạp (VNĐ)"; centred: true }
        Label { objectName: "total"; x: 12; y: 420; width: 306; height: 64; size: 48; bold: true; centred: true; shrinks: true; color: Theme.gold }
        Label { x: 20; y: 500; width: 290; text: "Đạt mỗi mốc để nhận chip và lượt quay VIP"; size: Theme.small; wraps: true; centred: true }
    }
    Head { x: 378; text: "Mốc nạp (VNĐ)" }
    Head { x: 654; text: "Chip thưởng" }
    Head { x: 934; text: "Lượt quay" }
    List {
        id: tiers
        objectName: "tiers"
        x: 354; y: 40
        width: parent.width - x; height: parent.height - y
        emptyText: "Chưa có mốc tích lũy nào"
        row: Well {
            width: tiers.rowWidth; height: 100

            Label { objectName: "target"; x: 24; y: 12; width: 240; size: 32; bold: true }
            Bar { objectName: "progress"; x: 24; y: 64; width: 230 }
            Picture { x: 296; y: 24; width: 52; height: 52; source: "Icon/chip" }
            Label { objectName: "chips"; x: 358; width: 210; height: 100; bold: true; shrinks: true; color: Theme.gold }
            Picture { x: 578; y: 20; width: 60; height: 60; source: "Game/wheel" }
            Label { objectName: "turns"; x: 646; width: 80; height: 100; bold: true; color: Theme.gold }
            Button { id: claim; objectName: "claim"; visible: false; x: 744; y: 8; width: 190; text: "Nhận"; kind: "green"; silent: true }
            Label { id: claimed; objectName: "claimed"; visible: false; anchors.fill: claim; text: "Đã nhận"; centred: true; color: Theme.good }
            Picture { visible: !claim.visible && !claimed.visible; anchors.centerIn: claim; width: 44; height: 44; source: "Icon/lock"; opacity: 0.5 }
        }
    }
    Panel {
        objectName: "gift"
        visible: false
        width: 200; height: 100

        Picture { x: 16; y: 7; width: 40; height: 40; source: "Icon/chip" }
        Label { objectName: "giftChips"; x: 66; y: 4; width: 124; height: 46; bold: true; shrinks: true; color: Theme.gold }
        Picture { x: 14; y: 51; width: 44; height: 44; source: "Game/wheel" }
        Label { objectName: "giftTurns"; x: 66; y: 50; width: 124; height: 46; bold: true; color: Theme.gold }
    }
}
