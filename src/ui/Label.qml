// One line of plain text that elides; with `wraps`, a paragraph.
import QtQuick

Text {
    property int size: 28
    property bool bold: false
    property bool centred: false
    property bool wraps: false
    // Shrinks a little before it elides, for amounts that must stay whole.
    property bool shrinks: false
    property bool outlined: false

    // What the flags choose is set when one of them changes rather than bound to it: a scene makes
    // a hundred labels or more, and a binding costs more to make than a handler that never runs.
    onSizeChanged: font.pixelSize = size
    onBoldChanged: font.weight = bold ? Font.ExtraBold : Font.DemiBold
    onCentredChanged: horizontalAlignment = centred ? Text.AlignHCenter : Text.AlignLeft
    onWrapsChanged: wrapMode = wraps ? Text.Wrap : Text.NoWrap
    onShrinksChanged: fontSizeMode = shrinks ? Text.Fit : Text.FixedSize
    onOutlinedChanged: style = outlined ? Text.Outline : Text.Normal

    // The theme's text colour, font, normal size and deep night, written out: bound to the theme, they
    // cost more to make than all of a label's other settings together.
    color: "#fff6e0"
    font.family: "Inter"
    font.pixelSize: 28
    font.weight: Font.DemiBold
    textFormat: Text.PlainText
    elide: Text.ElideRight
    minimumPixelSize: 20
    verticalAlignment: Text.AlignVCenter
    styleColor: "#12081c"
}
