import QtQuick

// The starters by position, each with what the chosen captain adds to him, and the switch that makes one captain.
GameScreen {
    id: screen

    readonly property real rowHeight: 76

    NightSky {}

    Heading { id: title; anchors { left: screen.content.left; top: screen.content.top } height: 40; size: 34; textId: "KVO_Squad_9" }
    HelpButton { id: help; dialogBoxName: "UICaptainScreenHelpDialogBox"; anchors { left: title.right; leftMargin: Theme.gap; verticalCenter: title.verticalCenter } }
    Paragraph {
        anchors { left: help.right; leftMargin: Theme.margin; right: screen.content.right; verticalCenter: title.verticalCenter }
        textId: "KVO_Squad_12"
        color: Theme.quiet
        elide: Text.ElideRight
        maximumLineCount: 2
    }

    Panel {
        anchors { left: screen.content.left; right: screen.content.right; top: title.bottom; topMargin: 12; bottom: screen.content.bottom }

        ScrollView {
            id: view

            anchors { fill: parent; margins: Theme.gap }

            // Room for the four headings and the eleven starters, one row each.
            UIPlayerPositionGridList {
                objectName: "playerGrid"
                entryType: "UISetCaptainEntry"
                width: view.width
                height: 4 * (Theme.touch + 8 + Theme.gap) + 11 * screen.rowHeight + Theme.gap
                cellHeight: screen.rowHeight

                UISetCaptainEntry {}
            }
        }
    }
}
