import QtQuick
import QtQuick.Layouts

// Every country's flag, under the initials that run down the side.
PanelDialog {
    childIndex: 40
    titleId: "KVO_C_Loc_7477"
    panelWidth: 860

    ToggleGroup { id: flags }

    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 380
        Layout.maximumHeight: 380
        spacing: Theme.gap

        Column {
            objectName: "letterGridlist"
            Layout.preferredWidth: 28
            Layout.alignment: Qt.AlignTop
            spacing: 0

            Template { Figure { width: 28; height: 380 / 26; size: 14; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter } }
        }
        ScrollView {
            id: view

            objectName: "flagScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Flow {
                objectName: "gridlist"
                width: view.width
                spacing: 10

                Template {
                    Toggle {
                        id: entry

                        group: flags
                        width: 84; height: 64

                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.controlCorner
                            color: entry.isOn ? Theme.raised : Theme.sunken
                            border { color: entry.isOn ? Theme.gold : Theme.edge; width: entry.isOn ? 3 : 1 }
                        }
                        Picture { objectName: "flag"; anchors.centerIn: parent; width: 60; height: 45 }
                    }
                }
            }
        }
    }

    Button { objectName: "confirmButton"; kind: "primary"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 280; textId: "KVO_Dialog_6" }
}
