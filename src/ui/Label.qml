// One line of plain text that elides; with `wraps`, a paragraph.
import QtQuick

Text {
    property int size: Theme.normal
    property bool bold: false
    property bool centred: false
    property bool wraps: false
    // Shrinks a little before it elides, for amounts that must stay whole.
    property bool shrinks: false
    property bool outlined: false

    color: Theme.text
    font.family: Theme.font
    font.pixelSize: size
    font.weight: bold ? Font.ExtraBold : Font.DemiBold
    textFormat: Text.PlainText
    elide: Text.ElideRight
    wrapMode: wraps ? Text.Wrap : Text.NoWrap
    fontSizeMode: shrinks ? Text.Fit : Text.FixedSize
    minimumPixelSize: 20
    horizontalAlignment: centred ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.deepNight
}
