import QtQuick
import "qrc:/ui"
import "qrc:/rooms/common"

Seat {
    id: seat

    // The top left corner of the hand as a result shows it, and whether the rows' amounts stand on its left
    // rather than its right.
    property point handAt
    property bool amountsLeft: false
    // The middle of the mark that says how far the player is with arranging, from the seat's top left corner:
    // on the hand, unless the player's own board covers it there.
    property point progressAt: Qt.point(handAt.x + hand.width / 2, handAt.y + hand.height / 2)
    // Each seat speaks clear of every hand and of the board: the player above the avatar, the side seats under their
    // plates beside their hands, the top one right of its avatar above its hand.
    bubbleAt: own ? Qt.point(-160, -114) : x > 900 ? Qt.point(298, 196) : y > 100 ? Qt.point(-98, 196) : Qt.point(204, -12)
    speechWidth: own || y < 100 ? 326 : x > 900 ? 186 : 220
    // The cards of a row overlap by this step; a hand is three rows of them.
    readonly property int cardStep: 52
    readonly property int cardWidth: 72
    readonly property int cardHeight: 98
    readonly property int gap: 10

    // What a result says of the whole hand lies under its summary, clear of its cards.
    component HandRibbon: Ribbon { x: (hand.width - width) / 2; y: hand.height + 64; width: 192 }

    Item {
        id: hand

        x: seat.handAt.x; y: seat.handAt.y
        width: 4 * seat.cardStep + seat.cardWidth; height: 2 * seat.cardStep + seat.cardHeight

        Item {
            objectName: "hand"
            visible: false
            anchors.fill: parent

            // Made once the room has been drawn, or at the first deal.
            Later {
                objectName: "rows"
                visible: made
                anchors.fill: parent

                sourceComponent: Item {
                    // The last row lies at the back.
                    Repeater {
                        model: [2, 1, 0]

                        Item {
                            readonly property int row: modelData

                            objectName: "row" + row
                            x: row === 2 ? seat.cardStep : 0; y: (2 - row) * seat.cardStep

                            Repeater {
                                model: parent.row === 2 ? 3 : 5

                                CardPlace { objectName: "small" + (parent.row * 5 + index); x: index * seat.cardStep; width: seat.cardWidth; faceUp: false }
                            }
                        }
                    }
                }
            }
        }

        Item {
            objectName: "rowView"
            anchors.fill: parent

            // Made when the seat first shows a row, an amount or a mark.
            Later {
                objectName: "rowParts"
                visible: made
                anchors.fill: parent

                sourceComponent: Item {
                    Item {
                        objectName: "rowPanel"
                        anchors.fill: parent

                        Repeater {
                            model: 3

                            Item {
                                y: (2 - index) * seat.cardStep

                                Well {
                                    id: box
                                    objectName: "box" + index
                                    visible: false
                                    x: seat.amountsLeft ? -width - seat.gap : hand.width + seat.gap
                                    y: 16
                                    width: 130; height: 40
                                    // It grows away from its row as the row is compared, so that it never covers
                                    // the row's last card.
                                    transformOrigin: seat.amountsLeft ? Item.Right : Item.Left
                                    color: Theme.deepNight

                                    Label { objectName: "amount"; anchors { fill: parent; leftMargin: 6; rightMargin: 6 } text: "0"; size: Theme.small; bold: true; centred: true; shrinks: true; minimumPixelSize: 16 }
                                }
                                // While the row's amount is on show, its type lies on the cards.
                                MBTag { objectName: "type" + index; x: box.visible ? (hand.width - width) / 2 : box.x; y: box.visible ? 70 : 26 }
                            }
                        }
                        HandRibbon { objectName: "win"; visible: false }
                        HandRibbon { objectName: "fail"; visible: false; text: "BINH LỦNG"; tint: "#8a8a9a" }
                    }
                    Well {
                        objectName: "summary"
                        visible: false
                        y: hand.height + 8
                        width: hand.width; height: 50
                        color: Theme.deepNight
                        border { width: 2; color: Theme.trim }

                        // A large loss is written out whole: the amount shrinks to the room beside the title.
                        Row {
                            anchors.centerIn: parent

                            Label { id: summaryTitle; objectName: "summaryTitle"; size: 26 }
                            Label {
                                objectName: "summaryAmount"
                                width: Math.min(implicitWidth, hand.width - 20 - summaryTitle.width)
                                size: 26; bold: true; shrinks: true; minimumPixelSize: 18
                            }
                        }
                    }
                }
            }
        }
        HandRibbon { objectName: "die"; visible: false; text: "SẬP HẦM"; tint: "#8a8a9a" }
    }
    MBTag { objectName: "sorting"; x: seat.progressAt.x - width / 2; y: seat.progressAt.y - height / 2; text: "Đang xếp…"; textColour: Theme.text }
    MBTag { objectName: "sorted"; x: seat.progressAt.x - width / 2; y: seat.progressAt.y - height / 2; text: "Đã xếp xong"; textColour: Theme.good }
}
