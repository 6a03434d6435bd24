// A scrolling list, or a grid when it has several columns. The code adds copies of `row`.
import QtQuick

Item {
    id: list

    property Component row
    property alias columns: grid.columns
    property alias spacing: grid.spacing
    property string emptyText: "Chưa có dữ liệu"
    // Shown above the empty text where the list has room for it.
    property string emptyPicture: "Icon/empty"
    // Stays at the end as rows arrive, unless the player has scrolled back.
    property bool followsEnd: false
    // The width that makes rows fill their column.
    readonly property real rowWidth: (width - 14 - spacing * (columns - 1)) / columns
    readonly property Item rows: grid
    readonly property bool empty: grid.height < 1
    readonly property bool ownsParts: true

    function scrollToStart() {
        grid.forceLayout()
        view.contentY = 0
    }
    function scrollTowardsEnd(step) {
        grid.forceLayout()
        const end = Math.max(0, grid.height - view.height)
        view.contentY = Math.min(end, view.contentY + step)
        return view.contentY < end
    }
    function scrollToEnd() {
        grid.forceLayout()
        view.scrolledBack = false
        view.contentY = Math.max(0, grid.height - view.height)
    }

    Flickable {
        id: view

        property bool scrolledBack: false
        readonly property real end: Math.max(0, contentHeight - height)

        onMovementEnded: scrolledBack = !atYEnd
        onEndChanged: if (list.followsEnd && !scrolledBack && !moving) contentY = end
        anchors.fill: parent
        contentHeight: grid.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Grid { id: grid; columns: 1; spacing: 8 }
    }
    Rectangle {
        visible: view.contentHeight > view.height
        x: list.width - width; y: view.visibleArea.yPosition * list.height
        width: 6; height: view.visibleArea.heightRatio * list.height
        radius: 3
        color: Theme.trim
    }
    Column {
        readonly property bool roomy: list.width >= 480 && list.height >= 320

        visible: list.empty
        anchors.centerIn: parent
        width: list.width - 40
        spacing: 24

        Later {
            visible: parent.roomy && list.emptyPicture !== "" && list.emptyText !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: 152; height: 152

            sourceComponent: Rectangle {
                radius: 76
                color: Theme.well
                border { width: 2; color: Theme.line }

                Picture { anchors.centerIn: parent; width: 84; height: 84; source: list.emptyPicture }
            }
        }
        Label {
            width: parent.width
            text: list.emptyText
            centred: true
            wraps: true
            color: Theme.muted
        }
    }
}
