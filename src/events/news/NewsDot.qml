// The dot of one news page, lit while the page is shown.
import QtQuick
import "qrc:/ui"

Rectangle {
    property bool lit: false

    width: 26; height: 26
    radius: 13
    color: lit ? Theme.gold : Theme.well
    border { width: 2; color: Theme.trim }
}
