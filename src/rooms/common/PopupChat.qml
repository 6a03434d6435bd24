import QtQuick
import "qrc:/ui"

Popup {
    objectName: "tableChat"
    title: "Trò chuyện"
    dialogWidth: 1240
    dialogHeight: 740

    Row {
        y: -8
        spacing: 12

        Tab { objectName: "emotionTab"; text: "Biểu tượng"; checked: true }
        Tab { objectName: "phraseTab"; text: "Chat nhanh" }
    }
    List {
        id: emotions
        objectName: "emotions"
        y: 88; width: parent.width + 14; height: 400
        columns: 8
        row: Tap {
            objectName: "emotionCell"
            width: emotions.rowWidth; height: 126

            Well { anchors.fill: parent }
            Picture { objectName: "icon"; anchors.centerIn: parent; width: 92; height: 92 }
        }
    }
    List {
        id: phrases
        objectName: "phrases"
        visible: false
        anchors.fill: emotions
        columns: 3
        // A phrase is sent without a click, unlike an emotion.
        row: Button { objectName: "phrase"; width: phrases.rowWidth; size: 26; silent: true }
    }
    Input { objectName: "input"; anchors.bottom: parent.bottom; width: parent.width - 312; placeholder: "Nhập tin nhắn…" }
    IconButton { objectName: "emotionButton"; anchors { right: parent.right; rightMargin: 216; bottom: parent.bottom } icon: "😀"; silent: true }
    // Opens above its button, which stays free to close it.
    Panel {
        objectName: "moreEmotions"
        visible: false
        anchors { right: parent.right; rightMargin: 120; bottom: parent.bottom; bottomMargin: 96 }
        width: 600; height: 392

        MouseArea { anchors.fill: parent }
        List {
            id: moreEmotions
            objectName: "moreEmotionList"
            anchors { fill: parent; margins: 16 }
            columns: 6
            row: Tap {
                objectName: "moreEmotionCell"
                width: moreEmotions.rowWidth; height: 84

                Well { anchors.fill: parent }
                Picture { objectName: "icon"; anchors.centerIn: parent; width: 60; height: 60 }
            }
        }
    }
    Button { objectName: "send"; anchors { right: parent.right; bottom: parent.bottom } width: 200; text: "Gửi"; icon: "Icon/send"; kind: "gold" }
}
