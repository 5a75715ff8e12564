import QtQuick
import QtQuick.Layouts

// One requirement of a challenge, with how far the slotted cards go towards it. While the cards are being picked, a
// tap lists those that meet it.
Widget {
    id: row

    implicitWidth: 320
    implicitHeight: 52

    Button {
        objectName: "m_Button"
        anchors.fill: parent
        kind: "flat"

        Rectangle {
            anchors.fill: parent
            radius: Theme.controlCorner
            color: Theme.sunken
            border.color: Theme.edge
        }
        RowLayout {
            anchors { fill: parent; leftMargin: 10; rightMargin: 12 }
            spacing: 8

            Icon { objectName: "m_IncompleteObjects"; name: "radio_button_unchecked"; size: 22; color: Theme.quiet }
            Icon { objectName: "m_CompleteObjects"; name: "check_circle"; size: 22; color: Theme.good; visible: false }
            Label {
                objectName: "m_LogicText"
                size: 15
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Figure { objectName: "m_ProgressText"; size: 20 }
        }
    }
}
