import QtQuick

// One banner of the match, across the middle of the pitch. It pops in and stays for `duration` seconds of play.
// Over another panel it is one line, at the top beside the panel's heading, clear of the controls below.
Widget {
    id: banner

    property real duration: 2.0
    property bool waitUntilComplete: false
    property alias titleId: title.textId
    property color accent: Theme.gold
    // How many players it names, and whether by their bowling.
    property int players: 0
    property bool asBowler: false
    property bool compact: false
    default property alias extra: extras.data

    function replay() { pop.restart() }

    visible: false
    readonly property real fullWidth: 520
    width: compact ? content.implicitWidth + 2 * Theme.gap : fullWidth
    // As tall as what it holds, so a banner of a title alone is no box with an empty half.
    height: compact ? 46 : content.implicitHeight + 20 + Theme.gap

    Panel { anchors.fill: parent; border.color: banner.accent; border.width: 2 }
    Rectangle { width: banner.compact ? 6 : parent.width; height: banner.compact ? parent.height : 6; radius: 3; color: banner.accent }

    Grid {
        id: content
        readonly property real lineWidth: banner.compact ? -1 : banner.fullWidth - 2 * Theme.gap
        x: Theme.gap
        y: banner.compact ? (banner.height - height) / 2 : 20
        columns: banner.compact ? 8 : 1
        columnSpacing: 12
        rowSpacing: 4
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Heading { id: title; width: content.lineWidth < 0 ? undefined : content.lineWidth; height: banner.compact ? 30 : 40; size: banner.compact ? 24 : 34
                  color: banner.accent; horizontalAlignment: Text.AlignHCenter; fontSizeMode: banner.compact ? Text.FixedSize : Text.HorizontalFit }
        Repeater {
            model: banner.players
            Widget {
                objectName: "playerStats"
                width: line.width; height: 30
                Row {
                    id: line
                    spacing: 12
                    Figure { objectName: "nameLabel"; height: 30; size: 24 }
                    Row {
                        visible: !banner.asBowler
                        Figure { objectName: "runs"; height: 30; size: 24; color: Theme.quiet }
                        Figure { value: " ("; height: 30; size: 24; color: Theme.quiet }
                        Figure { objectName: "ballsPlayed"; height: 30; size: 24; color: Theme.quiet }
                        Figure { value: ")"; height: 30; size: 24; color: Theme.quiet }
                    }
                    Figure { objectName: "runsAndWickets"; visible: banner.asBowler; height: 30; size: 24; color: Theme.quiet }
                }
            }
        }
        Label { objectName: "detail"; width: content.lineWidth < 0 ? undefined : content.lineWidth; height: 24; fontSizeMode: banner.compact ? Text.FixedSize : Text.HorizontalFit; size: 16; horizontalAlignment: Text.AlignHCenter; color: Theme.quiet
                visible: value !== "" }
        // As tall as the tallest of what a banner adds under its players.
        Item {
            id: extras
            width: content.lineWidth < 0 ? widest : content.lineWidth
            readonly property real widest: { let w = 0; for (let i = 0; i < children.length; ++i) w = Math.max(w, children[i].width); return w }
            height: { let tallest = 24; for (let i = 0; i < children.length; ++i) tallest = Math.max(tallest, children[i].height); return tallest }
            visible: children.length > 0
        }
    }

    SequentialAnimation {
        id: pop
        NumberAnimation { target: banner; property: "scale"; from: 0.8; to: 1.06; duration: 140; easing.type: Easing.OutCubic }
        NumberAnimation { target: banner; property: "scale"; to: 1; duration: 90 }
    }
}
