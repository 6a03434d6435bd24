// An on/off button with no look of its own; Tab, Check and Switch dress it.
import QtQuick

Tap {
    id: toggle

    property bool checked: false
    // Exclusive toggles with the same parent form a group, of which a tap leaves exactly one on.
    property bool exclusive: false
    // Whether a tap that changes it clicks, where its change is what code hears (onChange, onSelect). A toggle
    // that code hears as a button (onClick) clicks as a button does, unless it is `silent`.
    property bool clicks: false
    // Runs as a tap is about to change the toggle.
    signal tappedToChange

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
