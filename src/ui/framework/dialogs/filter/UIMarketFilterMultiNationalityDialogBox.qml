import QtQuick
import QtQuick.Layouts

// Any number of nationalities, as flags under the initials that run down the side.
PanelDialog {
    childIndex: 46
    titleId: "KVO_Market_39"
    panelWidth: 860

    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 380
        Layout.maximumHeight: 380
        spacing: Theme.gap

        Column {
            objectName: "m_LetterGridList"
            Layout.preferredWidth: 28
            Layout.alignment: Qt.AlignTop
            spacing: 0

            Template { Figure { width: 28; height: 380 / 26; size: 14; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter } }
        }
        ScrollView {
            id: view

            Layout.fillWidth: true
            Layout.fillHeight: true

            Flow {
                objectName: "m_GridList"
                width: view.width
                spacing: 10

                Template {
                    Toggle {
                        id: entry

                        width: 84; height: 64

                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.controlCorner
                            color: entry.isOn ? Theme.raised : Theme.sunken
                            border { color: entry.isOn ? Theme.gold : Theme.edge; width: entry.isOn ? 3 : 1 }
                        }
                        Picture { objectName: "flag"; anchors.centerIn: parent; width: 60; height: 45 }
                        Icon { anchors { right: parent.right; top: parent.top; margins: 3 } name: "check_circle"; size: 18; color: Theme.gold; visible: entry.isOn }
                    }
                }
            }
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap
        Button { objectName: "m_ClearButton"; icon: "backspace"; textId: "KVO_Market_28"; Layout.preferredWidth: 200 }
        Button { objectName: "m_ConfirmButton"; kind: "primary"; textId: "KVO_Market_29"; Layout.preferredWidth: 260 }
    }
}
