// A choice from a list that opens below the field, or above it where there is no room.
import QtQuick

Item {
    id: dropdown

    property var options: []
    property int current: 0
    readonly property alias pressed: field.pressed

    implicitWidth: 360
    implicitHeight: Theme.target
    onVisibleChanged: menu.active = false

    Tap {
        id: field
        anchors.fill: parent
        pressedScale: 0.98
        onClicked: menu.active = true

        Rectangle { anchors.fill: parent; radius: 20; color: Theme.well; border { width: 2; color: Theme.line } }
        Label {
            anchors { fill: parent; leftMargin: 24; rightMargin: 56 }
            text: dropdown.options[dropdown.current] ?? ""
        }
        Picture {
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            width: 36; height: 36
            source: "Icon/down"
        }
    }
    Loader {
        id: menu
        parent: viewport.menus
        active: false

        sourceComponent: Item {
            readonly property point corner: dropdown.mapToItem(viewport.menus, 0, 0)

            MouseArea { x: -2000; y: -2000; width: 5600; height: 4900; onClicked: menu.active = false }
            Panel {
                x: corner.x
                y: corner.y + dropdown.height + height < 890 ? corner.y + dropdown.height : Math.max(10, corner.y - height)
                width: dropdown.width
                height: Math.min(dropdown.options.length, 5.5) * Theme.target + 16

                ListView {
                    anchors { fill: parent; margins: 8 }
                    clip: true
                    model: dropdown.options
                    delegate: Tap {
                        width: dropdown.width - 16
                        onClicked: {
                            const chosen = index, list = dropdown
                            menu.active = false
                            list.current = chosen
                        }

                        Label {
                            anchors { fill: parent; leftMargin: 16 }
                            text: modelData
                            color: index === dropdown.current ? Theme.gold : Theme.text
                        }
                    }
                }
            }
        }
    }
}
