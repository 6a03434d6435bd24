// The tab of one event.
import QtQuick
import "qrc:/ui"

Tab { width: 300; height: Theme.target; size: Theme.small }
