import QtQuick
import QtQuick.Layouts

// The club's names, its emblem and the player's country, changed after the founding. The captain wears the emblem
// being looked at; the bars' Continue keeps the changes and Back leaves them.
GameScreen {
    id: screen

    NightSky {}

    // A press beside the fields leaves the name being typed, so that it is checked and Continue can come back.
    MouseArea {
        anchors.fill: parent
        z: -1
        onPressed: (mouse) => { names.forceActiveFocus(); mouse.accepted = false }
    }

    RowLayout {
        anchors.fill: screen.content
        spacing: Theme.gap

        // The captain in the emblem's colours, and the country.
        Panel {
            Layout.fillHeight: true
            Layout.preferredWidth: Math.min(340, screen.width * 0.28)

            ColumnLayout {
                anchors { fill: parent; margins: Theme.margin }
                spacing: Theme.gap

                Heading { textId: "KVO_Profile_2"; size: 28; Layout.fillWidth: true; elide: Text.ElideRight }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    UIPortraitWidget {
                        objectName: "m_Portrait"
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height); height: width
                    }
                }
                Caption { textId: "KVO_EditClub_2"; Layout.fillWidth: true; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter }
                Caption { textId: "KVO_C_Loc_7463"; Layout.fillWidth: true; Layout.topMargin: 6 }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    Picture { objectName: "flag"; Layout.preferredWidth: 64; Layout.preferredHeight: 48 }
                    Button {
                        objectName: "nationalityButton"
                        tag: "nationalityButton"
                        icon: "flag"
                        textId: "KVO_EditClub_3"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Theme.touch
                    }
                }
            }
        }

        // The two names, then every emblem that the club owns.
        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                id: names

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
                                Keys.onTabPressed: index + 1 < nameRows.count ? nameRows.itemAt(index + 1).field.activate() : names.forceActiveFocus()
                                Keys.onBacktabPressed: index > 0 ? nameRows.itemAt(index - 1).field.activate() : names.forceActiveFocus()
                            }
                            Row {
                                objectName: "m_InvalidNameContainers"
                                Layout.preferredWidth: parent.width * 0.45
                                spacing: 6
                                visible: false

                                Icon { name: "error"; size: 22; color: Theme.bad; anchors.verticalCenter: parent.verticalCenter }
                                Label { objectName: "m_InvalidNameReasons"; width: parent.width - 28; size: 14; color: Theme.bad; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight; anchors.verticalCenter: parent.verticalCenter }
                            }
                        }
                    }
                }

                ToggleGroup { id: emblems }

                Caption { textId: "KVO_C_Loc_7474"; Layout.fillWidth: true; Layout.topMargin: 8 }
                ScrollView {
                    id: emblemView

                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Flow {
                        objectName: "emblemGrid"
                        width: emblemView.width
                        spacing: Theme.gap

                        Template { UIEmblemSelectionEntry { group: emblems } }
                    }
                }
            }
        }
    }
}
