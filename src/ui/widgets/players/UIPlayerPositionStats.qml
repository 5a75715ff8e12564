import QtQuick

// The headings of a player list's stat columns.
Widget {
    implicitWidth: 6 * 52
    implicitHeight: 24

    Row {
        anchors.fill: parent
        Repeater {
            model: 6
            Caption { objectName: "statLabels"; width: 52; height: 24; horizontalAlignment: Text.AlignHCenter; size: 14; color: Theme.quiet }
        }
    }
}
