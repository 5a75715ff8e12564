import QtQuick
import QtQuick.Layouts

// One task of the match preparation: what it asks, how far it has come, and the way to it.
Widget {
    id: entry

    // In a notice the task speaks for itself: its words take the room of the way to it.
    property bool compact: false

    implicitWidth: 560
    implicitHeight: 72

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: 12

        Picture { objectName: "m_IconImage"; Layout.preferredWidth: 36; Layout.preferredHeight: 36 }
        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true

            Label { objectName: "m_DescriptionText"; Layout.fillWidth: true
                    size: entry.compact ? 14 : 16
                    wrapMode: entry.compact ? Text.Wrap : Text.NoWrap
                    maximumLineCount: 2 }
            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                Slider { objectName: "m_Slider"; interactable: false; Layout.fillWidth: true }
                Figure { objectName: "m_CurrentProgressValue"; size: 16 }
                Label { value: "/"; color: Theme.quiet; size: 14 }
                Figure { objectName: "m_TargetValue"; size: 16; color: Theme.quiet }
            }
        }
        Icon { objectName: "m_CompleteObjects"; name: "check_circle"; color: Theme.good; size: 32 }
        Item {
            visible: !entry.compact
            Layout.preferredWidth: 150
            implicitHeight: Theme.touch

            Button {
                objectName: "m_ViewButton"
                anchors.fill: parent
                Label { objectName: "m_ViewButtonText"; anchors.centerIn: parent; width: parent.width - 16
                        horizontalAlignment: Text.AlignHCenter; font.family: Theme.displayFont; font.bold: true }
                Item { objectName: "m_IncompleteObjects" }
            }
        }
    }
}
