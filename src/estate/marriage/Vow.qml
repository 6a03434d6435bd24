import QtQuick
import "qrc:/ui"

Step {
    objectName: "vow"
    title: "Lời thề"
    nextText: "Con đồng ý"

    Picture { x: 10; y: 20; width: 290; height: 370; source: "Wedding/matchmaker" }
    Label { objectName: "text"; x: 330; width: parent.width - x; height: 410; size: 36; lineHeight: 1.2; wraps: true; centred: true }
}
