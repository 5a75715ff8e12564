import QtQuick
import QtQuick.Layouts

PanelDialog {
    childIndex: 45
    titleId: "KVO_Dialog_35"
    panelWidth: 560

    ToggleGroup { id: languages; allowSwitchOff: true }

    ScrollView {
        id: view
        objectName: "languageList"
        Layout.fillWidth: true
        Layout.preferredHeight: 5 * 64 + 4 * 8

        Column {
            id: list

            width: view.width
            spacing: 8

            Repeater {
                model: 5

                Toggle {
                    id: row
                    objectName: "languageToggle"
                    // For a script that picks a language: in the order of the game's languages.
                    readonly property string tag: "language" + index
                    group: languages
                    width: list.width
                    height: 64

                    Fill {
                        anchors.fill: parent
                        radius: Theme.controlCorner
                        color: row.isOn ? Theme.gold : Theme.raised
                        endColor: row.isOn ? Theme.deepGold : Theme.sunken
                        border.color: Theme.edge
                    }
                    Heading { objectName: "languageName"; anchors { left: parent.left; right: marker.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.margin; rightMargin: Theme.gap }
                              size: 24; color: row.isOn ? Theme.ink : Theme.text }
                    Row {
                        id: marker
                        objectName: "activeLanguageImage"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.margin }
                        spacing: 6
                        visible: false

                        Icon { name: "check_circle"; size: 24; color: row.isOn ? Theme.ink : Theme.good }
                        Label { size: 15; color: row.isOn ? Theme.ink : Theme.good; textId: "KVO_Dialog_36"; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
        }
    }

    Button { objectName: "confirmLanguageButton"; kind: "primary"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 280; textId: "KVO_Dialog_6" }
}
