import QtQuick

// The root of a screen's layout. `content` is the room that the bars leave.
Widget {
    readonly property alias content: content

    anchors.fill: parent

    Item {
        id: content

        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.barHeight + Theme.gap
        anchors.bottomMargin: Theme.barHeight + Theme.gap
    }
}
