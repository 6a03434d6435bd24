// An on/off button with no look of its own; Tab, Check and Switch dress it.
import QtQuick

Tap {
    id: toggle

    property bool checked: false
    // Exclusive toggles with the same parent form a group, of which a tap leaves exactly one on.
    property bool exclusive: false
    // Runs as a tap is about to change the toggle.
    signal tappedToChange

    // Unlike a button, a toggle clicks only where its QML says `silent: false`.
    silent: true

    function turnOff() { checked = false }
    function turnOn() {
        if (checked)
            return
        for (const other of exclusive ? Array.from(parent.children) : []) {
            if (other.exclusive)
                other.turnOff()
        }
        checked = true
    }

    onClicked: {
        if (checked && exclusive)
            return
        tappedToChange()
        checked ? turnOff() : turnOn()
    }
}
