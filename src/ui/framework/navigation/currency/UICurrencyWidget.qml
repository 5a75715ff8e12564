import QtQuick
import QtQuick.Layouts

// A balance on a pill. What is written inside it goes under the figure.
Widget {
    id: widget

    default property alias details: lines.data
    property alias backing: pill.data
    // Whether a tap leads somewhere, and whether more can be bought there.
    property bool isTappable: true
    property bool isForSale: false
    readonly property alias isHovered: button.isHovered
    signal tapped()

    implicitWidth: row.implicitWidth + 20
    implicitHeight: Theme.touch
    Layout.fillWidth: true
    Layout.minimumWidth: 0.8 * implicitWidth
    Layout.maximumWidth: implicitWidth

    children: [
        GainMotion { id: motion; objectName: "animator" },

        Pressable {
            id: button

            objectName: "button"
            anchors.fill: parent
            enabled: widget.isTappable
            onClicked: widget.tapped()

            Rectangle {
                id: pill

                anchors { fill: parent; topMargin: 2; bottomMargin: 2 }
                radius: height / 2
                scale: motion.swell
                color: button.isHovered ? Theme.raised : Theme.panelTop
            }

            RowLayout {
                id: row

                anchors { fill: parent; leftMargin: 8; rightMargin: 12 }
                spacing: 6
                scale: motion.swell

                Picture {
                    objectName: "icon"
                    implicitWidth: 28
                    implicitHeight: 28

                    Rectangle {
                        objectName: "interactionContainer"
                        x: 17; y: 17; width: 14; height: 14; radius: 7
                        opacity: widget.isForSale ? 1 : 0
                        color: Theme.good

                        Icon { anchors.centerIn: parent; name: "add"; size: 14; color: Theme.night }
                    }
                }

                ColumnLayout {
                    id: lines

                    spacing: -3
                    Layout.fillHeight: false

                    Figure { objectName: "valueLabel"; size: 20; Layout.fillWidth: true; Layout.minimumWidth: 16 }
                }
            }
        }
    ]
}
