// A scrolling list, or a grid when it has several columns. The code adds entries; the list makes rows, copies of
// `row`, only for the entries in view, gives a row that scrolls away to the next entry that comes in (a grid makes
// another), and has the engine fill it from its entry.
import QtQuick

Item {
    id: list

    property Component row
    property int columns: 1
    property real spacing: 8
    property string emptyText: "Chưa có dữ liệu"
    // Shown above the empty text where the list has room for it.
    property string emptyPicture: "Icon/empty"
    // Stays at the end as rows arrive, unless the player has scrolled back.
    property bool followsEnd: false
    // The width that makes rows fill their column.
    readonly property real rowWidth: (width - 14 - spacing * (columns - 1)) / columns
    // The entries, kept by the engine, which sets them as the first one is added.
    property QtObject entries: null
    readonly property int count: entries ? entries.count : 0
    readonly property bool empty: count === 0
    // The height of all the rows, as the view reckons it.
    readonly property real rowsHeight: view ? view.contentHeight : 0
    readonly property bool ownsParts: true
    readonly property Flickable view: views.item

    // Makes the rows that the entries in view need now, rather than as the list is next drawn.
    function layOut() {
        view.forceLayout()
    }
    function scrollToStart() {
        view.positionViewAtBeginning()
    }
    function scrollTowardsEnd(step) {
        view.forceLayout()
        const end = view.originY + Math.max(0, view.contentHeight - view.height)
        view.contentY = Math.min(end, view.contentY + step)
        return view.contentY < end
    }
    function scrollToEnd() {
        view.scrolledBack = false
        view.positionViewAtEnd()
    }
    // Brings the entry at that place into view.
    function scrollTo(index) {
        view.positionViewAtIndex(index, ListView.Contain)
    }

    // Holds one row, of either view. The engine fills the row as the cell is given an entry, and lets it go as the
    // cell scrolls away to wait for another entry.
    Component {
        id: cell

        Loader {
            required property int entry
            // Gone while the list itself is destroyed.
            readonly property QtObject entries: list ? list.entries : null

            function pool() {
                if (entries)
                    entries.release(item)
                visible = false
            }
            function reuse() {
                visible = true
                if (entries)
                    entries.fill(item, entry)
            }

            ListView.onPooled: pool()
            ListView.onReused: reuse()
            GridView.onPooled: pool()
            GridView.onReused: reuse()
            sourceComponent: list.row
            onLoaded: if (entries) entries.fill(item, entry)
            onEntryChanged: if (item && visible && entries) entries.fill(item, entry)
            // A view lets go of a cell that it destroys rather than keeps.
            onParentChanged: if (!parent && item && entries) entries.release(item)
        }
    }
    // A row made to learn the size of a grid's cells, which all share it.
    Loader {
        id: measure

        active: list.columns > 1
        visible: false
        sourceComponent: list.row
    }
    Loader {
        id: views

        anchors.fill: parent
        sourceComponent: list.columns > 1 ? grid : column
    }
    Component {
        id: column

        ListView {
            property bool scrolledBack: false

            function followEnd() {
                if (list.followsEnd && !scrolledBack && !moving)
                    contentY = originY + Math.max(0, contentHeight - height)
            }

            onMovementEnded: scrolledBack = !atYEnd
            // Rows are as tall as their text: the end moves as they are made.
            onCountChanged: followEnd()
            onContentHeightChanged: followEnd()
            model: list.entries
            spacing: list.spacing
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            delegate: cell
        }
    }
    Component {
        id: grid

        GridView {
            property bool scrolledBack: false

            onMovementEnded: scrolledBack = !atYEnd
            onCountChanged: if (list.followsEnd && !scrolledBack && !moving) positionViewAtEnd()
            // As wide as its columns, so that it never fits more.
            width: list.columns * cellWidth
            height: parent.height
            model: list.entries
            cellWidth: (measure.item ? measure.item.width : list.rowWidth) + list.spacing
            cellHeight: (measure.item ? measure.item.height : list.rowWidth) + list.spacing
            // A grid's view of this Qt keeps a removed cell that it pools, still shown: its cells are made anew as
            // they come into view instead.
            reuseItems: false
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            delegate: cell
        }
    }
    Rectangle {
        visible: list.view && list.view.contentHeight > list.view.height
        x: list.width - width; y: list.view ? list.view.visibleArea.yPosition * list.height : 0
        width: 6; height: list.view ? list.view.visibleArea.heightRatio * list.height : 0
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
