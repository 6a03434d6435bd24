import QtQuick
import "qrc:/ui"
import "qrc:/rooms/common"

Seat {
    id: seat

    // The top left corner of the small hand, and the side on which its amounts stand.
    property point handAt
    property bool amountsLeft: false

    Item {
        x: seat.handAt.x; y: seat.handAt.y
        width: 332; height: 238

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
                            x: row === 2 ? 62 : 0; y: (2 - row) * 62

                            Repeater {
                                model: parent.row === 2 ? 3 : 5

                                CardPlace { objectName: "small" + (parent.row * 5 + index); x: index * 62; width: 84; faceUp: false }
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
                                y: (2 - index) * 62

                                Well {
                                    id: box
                                    objectName: "box" + index
                                    visible: false
                                    x: seat.amountsLeft ? -172 : index === 2 && scale > 1 ? 338 : 370; y: 22
                                    width: 134; height: 42
                                    color: Theme.deepNight

                                    Label { objectName: "amount"; anchors { fill: parent; leftMargin: 6; rightMargin: 6 } text: "0"; size: Theme.small; bold: true; centred: true; shrinks: true; minimumPixelSize: 16 }
                                }
                                // While the row's amount is on show, its type lies on the cards.
                                MBTag { objectName: "type" + index; x: box.visible ? 166 - width / 2 : 320; y: box.visible ? 84 : 32 }
                            }
                        }
                        Ribbon { objectName: "win"; visible: false; x: 16; y: 172; width: 300 }
                        Ribbon { objectName: "fail"; visible: false; x: 16; y: 172; width: 300; text: "BINH LỦNG"; tint: "#8a8a9a" }
                    }
                    Well {
                        objectName: "summary"
                        visible: false
                        y: seat.own ? -58 : 246
                        width: 332; height: 50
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
        Ribbon { objectName: "die"; visible: false; x: 16; y: 172; width: 300; text: "SẬP HẦM"; tint: "#8a8a9a" }
    }
}
