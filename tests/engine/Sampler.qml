// One of each widget, for the engine's tests.
import QtQuick
import "qrc:/ui"

Scene {
    Button { objectName: "button"; x: 40; y: 40; text: "Đồng ý"; kind: "gold" }
    Button { x: 300; y: 40; text: "Làm mới"; icon: "Icon/refresh" }
    Row {
        x: 40; y: 150
        spacing: 8
        Repeater { model: 3; Tab { objectName: "tab" + index; text: "Trang " + index; checked: index === 0 } }
    }
    Input { objectName: "pin"; x: 40; y: 260; digits: true; limit: 6; placeholder: "Mã" }
    Dropdown { objectName: "choice"; x: 40; y: 370; options: ["Một", "Hai", "Ba"] }
    Slider { objectName: "slider"; x: 40; y: 480; to: 10; stepSize: 1 }
    Switch { x: 40; y: 580; text: "Âm thanh"; icon: "Icon/sound"; checked: true }
    Check { x: 40; y: 680; text: "Chọn nhanh"; checked: true }
    Label { objectName: "label"; x: 40; y: 790 }
    Item {
        objectName: "holder"
        x: 800; y: 50; width: 200; height: 200
        scale: 0.5
        Card { objectName: "card"; cardId: 48 }
    }
    Picture { objectName: "picture"; x: 1100; y: 50; width: 120; height: 120; source: "🐯" }
    Picture { objectName: "plain"; x: 1260; y: 50; width: 120; height: 120; source: "Icon/chip" }
    Picture { objectName: "tinted"; x: 1400; y: 50; width: 120; height: 120; source: "Icon/chip"; tint: "#ff0000"; visible: false }
    Item {
        objectName: "shelf"
        x: 1260; y: 220; width: 120; height: 120
        visible: false
        Picture { objectName: "shelved"; anchors.fill: parent; source: "Icon/chip" }
    }
    Picture { objectName: "opaque"; x: 1420; y: 200; width: 80; height: 78; source: "Horses/track" }
    Picture { objectName: "faded"; x: 1510; y: 200; width: 80; height: 78; source: "Horses/track"; tint: "#80ffffff"; visible: false }
    Picture { objectName: "tall"; x: 1420; y: 300; width: 160; height: 400; stretch: true; source: "Horses/track" }
    Ring { x: 1090; y: 40; width: 140; height: 140; fill: 0.7 }
    List {
        id: list
        objectName: "list"
        x: 800; y: 400; width: 600; height: 400
        row: Button { objectName: "row"; width: list.rowWidth }
    }
    Popup { objectName: "popup"; title: "Thông báo" }
    Later {
        objectName: "later"
        visible: made
        sourceComponent: Item { objectName: "laterItem"; Label { objectName: "laterLabel" } }
    }
}
