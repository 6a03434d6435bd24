// A dark inset that sets something apart inside a panel or on a backdrop.
import QtQuick

Rectangle {
    radius: 20
    color: Theme.well
    border { width: 1; color: Theme.line }
}
