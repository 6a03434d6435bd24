import QtQuick
import "qrc:/ui"
import "qrc:/rooms/common"

Seat {
    id: seat

    // The top left corner of the hand as a result shows it, and whether the rows' amounts stand on its left
    // rather than its right.
    property point handAt
    property bool amountsLeft: false
    // The cards of a row overlap by this step; a hand is three rows of them.
    readonly property int cardStep: 52
    readonly property int cardWidth: 72
    readonly property int cardHeight: 98
    readonly property int gap: 10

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
        MBTag { objectName: "sorting"; anchors.centerIn: parent; text: "Đang xếp…"; textColour: Theme.text }
        MBTag { objectName: "sorted"; anchors.centerIn: parent; text: "Đã xếp xong"; textColour: Theme.good }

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
                                    width: 120; height: 40
                                    // It grows leftwards as its row is compared: on the right over the end of its
                                    // own row rather than onto the next hand, on the left away from its own.
                                    transformOrigin: Item.Right
                                    color: Theme.deepNight

                                    Label { objectName: "amount"; anchors { fill: parent; leftMargin: 6; rightMargin: 6 } text: "0"; size: Theme.small; bold: true; centred: true; shrinks: true; minimumPixelSize: 16 }
                                }
                                // While the row's amount is on show, its type lies on the cards.
                                MBTag { objectName: "type" + index; x: box.visible ? (hand.width - width) / 2 : box.x; y: box.visible ? 70 : 26 }
                            }
                        }
                        Ribbon { objectName: "win"; visible: false; x: 14; y: 142; width: hand.width - 28 }
                        Ribbon { objectName: "fail"; visible: false; x: 14; y: 142; width: hand.width - 28; text: "BINH LỦNG"; tint: "#8a8a9a" }
                    }
                    Well {
                        objectName: "summary"
                        visible: false
                        y: seat.own ? -58 : hand.height + 8
                        width: hand.width; height: 50
                        color: Theme.deepNight
                        border { width: 2; color: Theme.trim }

                        Row {
                            anchors.centerIn: parent

                            Label { objectName: "summaryTitle"; size: 26 }
                            Label { objectName: "summaryAmount"; size: 26; bold: true }
                        }
                    }
                }
            }
        }
        Ribbon { objectName: "die"; visible: false; x: 14; y: 142; width: hand.width - 28; text: "SẬP HẦM"; tint: "#8a8a9a" }
    }
}
