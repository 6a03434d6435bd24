// Long lists, for the engine's tests: a column of rows that hold a button, a grid, and a chat that keeps to its end.
import QtQuick
import "qrc:/ui"

Scene {
    List {
        id: column
        objectName: "column"
        x: 40; y: 40; width: 700; height: 500
        row: Tap {
            objectName: "row"
            width: column.rowWidth; height: 92
            Label { objectName: "name"; x: 20; width: 400; height: parent.height }
            Button { objectName: "pick"; x: parent.width - 220; y: 6; width: 200; text: "Chọn" }
        }
    }
    List {
        id: grid
        objectName: "grid"
        x: 800; y: 40; width: 760; height: 400
        columns: 3
        spacing: 12
        row: Well {
            objectName: "cell"
            width: grid.rowWidth; height: 120
            Label { objectName: "name"; anchors.centerIn: parent }
        }
    }
    List {
        id: chat
        objectName: "chat"
        x: 800; y: 480; width: 760; height: 380
        spacing: 0
        followsEnd: true
        row: Label { objectName: "line"; width: chat.rowWidth; height: 60 }
    }
}
