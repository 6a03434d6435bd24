import QtQuick
import "qrc:/ui"
import "qrc:/lottery"

Page {
    component Numbers: Item {
        id: page

        property string heading
        property string unit
        property color colour

        x: 30; y: 108

        Label { width: 1320; height: 52; text: page.heading; centred: true; color: Theme.muted }
        List {
            id: list
            objectName: "numbers"
            y: 62
            width: 1320; height: 562
            columns: 4
            row: Well {
                width: list.rowWidth; height: 104

                Ball { labelName: "number"; x: 20; y: 10; width: 84; colour: page.colour }
                Cell { objectName: "figure"; x: 116; width: 96; size: Theme.title; bold: true; shrinks: true; color: Theme.gold }
                Label { x: 216; height: parent.height; text: page.unit; color: Theme.muted }
            }
        }
    }

    Row {
        x: 30; y: 20
        spacing: 12

        Tab { objectName: "tabAppearNumber"; width: 432; text: "Số về nhiều" }
        Tab { objectName: "tabNotAppearNumber"; width: 432; text: "Số lâu chưa về" }
        Tab { objectName: "tabHotNumber"; width: 432; text: "Số được đặt nhiều" }
    }
    Numbers { objectName: "AppearNumber"; heading: "Số và số lần đã về"; unit: "lần"; colour: Theme.felt }
    Numbers { objectName: "NotAppearNumber"; heading: "Số và số ngày chưa về"; unit: "ngày"; colour: "#2672c4" }
    Numbers { objectName: "HotNumber"; heading: "Số và số lượt đặt cược"; unit: "lượt"; colour: Theme.red }
}
