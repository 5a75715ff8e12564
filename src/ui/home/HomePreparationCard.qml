import QtQuick
import QtQuick.Layouts

// What the side should put right before its next match, each warning with the way to the screen that mends it.
Widget {
    id: card

    Paragraph {
        objectName: "noWarningState"
        anchors.centerIn: parent
        width: parent.width
        textId: "KVO_Home_97"
        color: Theme.quiet
        horizontalAlignment: Text.AlignHCenter
    }
    ScrollView {
        objectName: "warningState"
        anchors.fill: parent
        visible: false

        Column {
            id: rows

            objectName: "gridlist"
            width: parent ? parent.width : 0
            spacing: 8

            Template {
                RowLayout {
                    width: rows.width
                    spacing: Theme.gap

                    // A warning in a longer language takes a second line rather than losing its end.
                    Label {
                        objectName: "warningText"
                        color: Theme.bad
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        Layout.fillWidth: true
                    }
                    Button { objectName: "button"; icon: "arrow_forward"; implicitHeight: Theme.touch }
                }
            }
        }
    }
}
