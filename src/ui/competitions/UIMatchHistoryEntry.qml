import QtQuick
import QtQuick.Layouts

// One game of a run of matches: its number, the score with the home side first, and the scorers' heading.
Widget {
    implicitWidth: 460
    implicitHeight: 64

    Panel { anchors.fill: parent }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Caption { objectName: "gameLabel"; Layout.preferredWidth: 96 }
        Figure { objectName: "scoreLabel"; size: 18; elide: Text.ElideMiddle; Layout.fillWidth: true }
        Label { objectName: "scorersLabel"; size: 14; color: Theme.quiet; elide: Text.ElideRight
                Layout.maximumWidth: 140 }
    }
}
