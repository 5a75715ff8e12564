import QtQuick

// A developer's command: a heading over the commands that follow, or a button that runs one.
Widget {
    id: entry

    property real minimumHeight: 90
    default property alias extra: inside.data

    // A heading spans the list; the code sets the height of each kind, a heading's the lower.
    readonly property bool isHeading: minimumHeight < 80
    implicitWidth: isHeading && parent ? parent.width : 268
    implicitHeight: minimumHeight

    Fill { objectName: "headingImage"; anchors.fill: parent; radius: Theme.controlCorner; visible: false }
    Fill { objectName: "buttonImage"; anchors.fill: parent; radius: Theme.controlCorner; border.color: Theme.edge }

    Pressable {
        objectName: "button"
        anchors.fill: parent

        Heading {
            objectName: "buttonLabel"
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            size: 20
            horizontalAlignment: entry.isHeading ? Text.AlignLeft : Text.AlignHCenter
            color: entry.isHeading ? Theme.quiet : Theme.text
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    Item { id: inside; anchors.fill: parent }
}
