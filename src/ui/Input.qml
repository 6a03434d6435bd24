// A field for one line of text, or for a paragraph with `wraps`.
import QtQuick

Rectangle {
    id: field

    property alias text: editor.text
    property alias readOnly: editor.readOnly
    property string placeholder
    property string icon
    property int limit: 0
    property bool password: false
    property bool digits: false
    property bool wraps: false
    readonly property alias typing: editor.activeFocus
    signal accepted
    signal editingFinished

    // An alias reports its changes to C++ only once something in QML listens to it.
    onTextChanged: {}
    implicitWidth: 480
    implicitHeight: Theme.target
    radius: 20
    color: Theme.well
    border { width: 2; color: typing ? Theme.gold : Theme.line }

    Picture {
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 40; height: 40
        source: field.icon
        opacity: 0.8
    }
    Label {
        visible: editor.displayText === ""
        anchors { fill: editor; leftMargin: editor.leftPadding; topMargin: editor.topPadding }
        verticalAlignment: editor.verticalAlignment
        text: field.placeholder
        color: Theme.muted
        opacity: 0.75
    }
    TextInput {
        id: editor
        anchors { fill: parent; leftMargin: 4; rightMargin: 20 }
        leftPadding: field.icon ? 72 : 20
        topPadding: field.wraps ? 16 : 0
        clip: true
        color: Theme.text
        selectionColor: Theme.raised
        selectByMouse: true
        font { family: Theme.font; pixelSize: Theme.normal; weight: Font.DemiBold }
        verticalAlignment: field.wraps ? Text.AlignTop : Text.AlignVCenter
        wrapMode: field.wraps ? Text.Wrap : Text.NoWrap
        maximumLength: field.limit > 0 ? field.limit : 32767
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        inputMethodHints: field.digits ? Qt.ImhDigitsOnly : Qt.ImhNoAutoUppercase
        validator: field.digits ? onlyDigits : null
        onAccepted: field.accepted()
        onEditingFinished: field.editingFinished()
        onVisibleChanged: focus = false
    }
    RegularExpressionValidator { id: onlyDigits; regularExpression: /[0-9]*/ }
}
