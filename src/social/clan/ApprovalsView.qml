// Players who asked to join, each with accept and refuse.
import QtQuick
import "qrc:/ui"

List {
    id: applicants
    objectName: "container"
    emptyText: "Không có ai đang chờ duyệt"

    row: Well {
        width: applicants.rowWidth; height: 100

        Picture { x: 24; y: 18; width: 64; height: 64; source: "🙋" }
        Label { objectName: "txtTen"; x: 112; width: 560; height: parent.height; bold: true }
        Label { objectName: "txtVip"; x: 692; width: 160; height: parent.height; color: Theme.muted }
        Row {
            x: parent.width - width - 16; y: 10
            spacing: 16

            Button { objectName: "DongY"; width: 190; text: "Đồng ý"; kind: "green"; size: 26 }
            Button { objectName: "TuChoi"; width: 190; text: "Từ chối"; kind: "red"; size: 26 }
        }
    }
}
