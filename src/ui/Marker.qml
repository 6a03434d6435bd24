// A dot that says something new has arrived.
import QtQuick

Rectangle {
    width: 24
    height: 24
    radius: 12
    color: Theme.red
    border { width: 2; color: Theme.text }
}
