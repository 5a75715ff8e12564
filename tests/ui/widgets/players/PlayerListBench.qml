import QtQuick

// A squad's lists by position, one that lacks a row for its keepers, and the position's small widgets.
Item {
    anchors.fill: parent

    UIPlayerPositionGridList {
        objectName: "lists"
        // Below the navigation bar.
        y: 90; width: 660; height: 620
        cellHeight: 84

        UIPlayerInfoEntry {}
    }
    UIPlayerPositionGridList {
        objectName: "broken"
        x: 680; width: 300; height: 300
        entryType: "UIPlayerInfoEntry"
    }
    UIPlayerPositionGridList {
        objectName: "unknown"
        x: 680; y: 320; width: 300; height: 100
        entryType: "UINoSuchEntry"

        UIPlayerInfoEntry {}
    }
    Widget {
        objectName: "columns"
        x: 680; y: 440; width: 110; height: 24

        Row {
            Caption { objectName: "statLabels"; width: 52; text: "A" }
            Caption { objectName: "statLabels"; width: 52; text: "B" }
        }
    }
    UIPitchPositionWidget { objectName: "position"; x: 680; y: 480 }
}
