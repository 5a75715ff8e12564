import QtQuick
import QtQuick.Layouts

// A new club in two pages: the emblem, then the names and the country. The emblem stays in view on both.
GameScreen {
    id: screen

    readonly property real columnWidth: Math.min(360, width * 0.3)

    NightSky {}

    // The heading and the two steps.
    Column {
        id: header

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: 6

        Heading { textId: "KVO_C_Loc_7473"; size: 34; width: parent.width }
        Row {
            spacing: Theme.gap

            Repeater {
                model: [[1, "KVO_C_Loc_7474"], [3, "KVO_C_Loc_7475"]]

                Row {
                    objectName: "pageContainers"
                    property int step: modelData[0]
                    property bool isCurrent: false
                    spacing: 8

                    Rectangle {
                        width: 28; height: 28; radius: 14
                        color: parent.isCurrent ? Theme.gold : Theme.sunken
                        border.color: Theme.edge
                        Figure { anchors.centerIn: parent; value: index + 1; size: 16; color: parent.parent.isCurrent ? Theme.ink : Theme.quiet }
                    }
                    Label { textId: modelData[1]; color: parent.isCurrent ? Theme.text : Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
    }

    // The emblem page: the chosen badge large, and every emblem that the club owns.
    Item {
        objectName: "containers"
        property int step: 1
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top; margins: Theme.margin }
        visible: false

        Panel {
            id: preview

            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: screen.columnWidth

            UITeamEmblemWidget {
                objectName: "selectedTeamEmblem"
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) * 0.7; height: width
            }
        }
        Panel {
            anchors { left: preview.right; leftMargin: Theme.gap; right: parent.right; top: parent.top; bottom: parent.bottom }

            ToggleGroup { id: emblems }

            ScrollView {
                id: emblemView

                anchors { fill: parent; margins: Theme.gap }

                Flow {
                    objectName: "m_EmblemSelections"
                    width: emblemView.width
                    spacing: Theme.gap

                    Template { UIEmblemSelectionEntry { group: emblems } }
                }
            }
        }
    }

    // The naming page: both names, the country, and the badge that they will stand under.
    Item {
        id: namingPage

        objectName: "containers"
        property int step: 3
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top; margins: Theme.margin }
        visible: false

        // A press beside the fields leaves the name being typed, as Tab from the last field does; the name is then
        // checked and Continue can come back.
        MouseArea {
            parent: screen
            anchors.fill: parent
            z: -1
            visible: namingPage.visible
            onPressed: (mouse) => { namingPage.forceActiveFocus(); mouse.accepted = false }
        }

        Panel {
            id: badgePanel

            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: screen.columnWidth

            UITeamEmblemWidget {
                objectName: "badge"
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -30 }
                width: Math.min(parent.width, parent.height) * 0.6; height: width
            }
            Picture {
                objectName: "flag"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
                width: 64; height: 48
            }
        }
        Panel {
            anchors { left: badgePanel.right; leftMargin: Theme.gap; right: parent.right; top: parent.top; bottom: parent.bottom }

            ColumnLayout {
                anchors { fill: parent; margins: Theme.margin }
                spacing: 8

                Repeater {
                    id: nameRows

                    model: ["KVO_C_Loc_7461", "KVO_C_Loc_7462"]

                    ColumnLayout {
                        property alias field: nameInput

                        Layout.fillWidth: true
                        spacing: 4

                        Caption { textId: modelData; Layout.fillWidth: true }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.gap

                            InputField {
                                id: nameInput

                                objectName: "m_NameInputs"
                                tag: index === 0 ? "clubNameInput" : "managerNameInput"
                                Layout.fillWidth: true
                                // Tab goes from the club's name to the manager's, and from there out of the names.
                                Keys.onTabPressed: index + 1 < nameRows.count ? nameRows.itemAt(index + 1).field.activate() : namingPage.forceActiveFocus()
                                Keys.onBacktabPressed: index > 0 ? nameRows.itemAt(index - 1).field.activate() : namingPage.forceActiveFocus()
                            }
                            Row {
                                objectName: "m_InvalidNameContainers"
                                Layout.preferredWidth: parent.width * 0.45
                                spacing: 6
                                visible: false

                                Icon { name: "error"; size: 22; color: Theme.bad; anchors.verticalCenter: parent.verticalCenter }
                                Label { objectName: "m_InvalidNameReasons"; width: parent.width - 28; size: 14; color: Theme.bad; wrapMode: Text.Wrap; maximumLineCount: 2; anchors.verticalCenter: parent.verticalCenter }
                            }
                        }
                    }
                }
                Button { objectName: "randomiseButton"; textId: "KVO_C_Loc_7464"; icon: "casino"; Layout.preferredHeight: Theme.touch }

                Caption { textId: "KVO_C_Loc_7463"; Layout.fillWidth: true; Layout.topMargin: 8 }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    ToggleGroup { id: countries }

                    Repeater {
                        model: 10

                        Toggle {
                            id: country

                            objectName: "nationalityToggles"
                            group: countries
                            Layout.fillWidth: true
                            Layout.preferredHeight: Theme.touch
                            Layout.maximumWidth: 72

                            Rectangle {
                                anchors.fill: parent
                                radius: Theme.controlCorner
                                color: country.isOn ? Theme.raised : Theme.sunken
                                border { color: country.isOn ? Theme.gold : Theme.edge; width: country.isOn ? 3 : 1 }
                            }
                            Picture { objectName: "highlightFlag"; anchors.centerIn: parent; width: Math.min(parent.width - 12, 44); height: width * 0.75 }
                        }
                    }
                    Button { objectName: "nationalityButton"; icon: "more_horiz"; Layout.preferredWidth: Theme.touch; Layout.preferredHeight: Theme.touch }
                }
                Item { Layout.fillHeight: true }
            }
        }
    }

    Item {
        id: footer

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        height: 56

        Button { objectName: "backButton"; anchors.left: parent.left; width: 200; icon: "arrow_back" }
        Button {
            objectName: "continueButton"
            anchors.right: parent.right
            width: 280
            kind: "primary"
            // Greyed while a name is typed: pressing it then leaves the name, which brings it back once checked.
            onIsHeldChanged: if (isHeld && namingPage.visible) namingPage.forceActiveFocus()
        }
    }
}
