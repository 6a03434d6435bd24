// Reports raw touches to the code: for holding, dragging and sweeping over cards.
import QtQuick

MouseArea {
    signal began
    signal moved
    signal ended

    preventStealing: true
    onPressed: began()
    onPositionChanged: moved()
    onReleased: ended()
    onCanceled: ended()
}
