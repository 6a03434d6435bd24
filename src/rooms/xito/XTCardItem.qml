// One card's place: a face under a back that can be dragged aside. Both are made the first time the
// body is shown, or when the body is asked to make them.
import QtQuick
import "qrc:/ui"

Item {
    id: place

    height: width * 184 / 136

    CardPlace {
        id: body
        objectName: "body"
        visible: false
        width: place.width

        card: Item {
            width: place.width; height: place.height

            Card { objectName: "face"; width: place.width; cardId: body.cardId; dimmed: body.dimmed }
            Card {
                id: back
                objectName: "back"
                width: place.width

                Well {
                    objectName: "peelHint"
                    visible: false
                    anchors { left: parent.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
                    width: 150; height: 80
                    border { width: 2; color: Theme.gold }

                    Label { anchors.fill: parent; text: "Kéo để\nnặn bài"; size: Theme.small; centred: true; color: Theme.gold }
                }
            }
            Touch { objectName: "peel"; visible: false; anchors.fill: back }
        }
    }
}
