// A round portrait in its border. Parts: "portrait" and "border".
import QtQuick

Item {
    readonly property bool ownsParts: true

    implicitWidth: 120
    implicitHeight: width

    Picture {
        objectName: "portrait"
        anchors { fill: parent; margins: Math.round(parent.width * 0.06) }
        round: true
        source: "Avatar/avt"
    }
    Picture { objectName: "border"; anchors.fill: parent; source: "Icon/borderAvatar" }
}
