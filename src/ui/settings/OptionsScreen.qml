import QtQuick
import QtQuick.Layouts

// The settings: the panels two by two, and giving up the career at the foot.
GameScreen {
    id: screen

    component SettingsPanel: Panel {
        property alias titleId: heading.textId
        property alias icon: mark.name
        default property alias rows: body.data

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1000
        implicitHeight: body.implicitHeight + 84

        Row {
            x: Theme.margin; y: Theme.gap
            height: 40
            spacing: 10
            Icon { id: mark; size: 26; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
            Heading { id: heading; size: 26; anchors.verticalCenter: parent.verticalCenter }
        }
        ColumnLayout {
            id: body
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 68; margins: Theme.margin }
            spacing: 8
        }
    }
    component SettingRow: RowLayout {
        property alias textId: name.textId
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touch
        spacing: Theme.gap
        Label { id: name; size: 18; visible: textId !== ""; Layout.fillWidth: true }
    }

    NightSky {}
    ToggleGroup { id: qualityGroup }

    ScrollView {
        id: scroll
        objectName: "optionsScroll"
        anchors.fill: screen.content

        ColumnLayout {
            // Room for the scroll mark.
            width: scroll.width - 12
            spacing: Theme.gap

            Heading { textId: "KVO_Settings_20"; size: 34; Layout.fillWidth: true }

            GridLayout {
                columns: scroll.width >= 880 ? 2 : 1
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap
                Layout.fillWidth: true

                SettingsPanel {
                    objectName: "audioPanel"
                    titleId: "KVO_Settings_1"
                    icon: "volume_up"
                    SettingRow { textId: "KVO_Settings_2"; Switch { objectName: "musicToggle" } }
                    SettingRow { textId: "KVO_Settings_3"; Switch { objectName: "sfxToggle" } }
                }

                SettingsPanel {
                    objectName: "vibrationPanel"
                    titleId: "KVO_Settings_4"
                    icon: "vibration"
                    SettingRow {
                        Button { objectName: "decreaseButton"; icon: "remove" }
                        Row {
                            spacing: 6
                            Layout.alignment: Qt.AlignVCenter
                            Repeater {
                                model: 4
                                Item {
                                    width: 34; height: 22
                                    Rectangle { anchors.fill: parent; radius: 6; color: Theme.sunken; border.color: Theme.edge }
                                    Rectangle { objectName: "counterContainer"; anchors.fill: parent; radius: 6; color: Theme.gold }
                                }
                            }
                        }
                        Button { objectName: "increaseButton"; icon: "add" }
                        Label { objectName: "levelLabel"; size: 18; color: Theme.quiet; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
                    }
                }

                SettingsPanel {
                    objectName: "graphicsPanel"
                    titleId: "KVO_Settings_9"
                    icon: "tune"
                    SettingRow {
                        // A level for each of the service's; those that storage does not keep are not offered.
                        Chip { objectName: "qualityToggle"; group: qualityGroup; textId: "KVO_Settings_6"; Layout.fillWidth: true }
                        Chip { objectName: "qualityToggle"; group: qualityGroup; visible: false }
                        Chip { objectName: "qualityToggle"; group: qualityGroup; textId: "KVO_Settings_7"; Layout.fillWidth: true }
                        Chip { objectName: "qualityToggle"; group: qualityGroup; visible: false }
                        Chip { objectName: "qualityToggle"; group: qualityGroup; textId: "KVO_Settings_8"; Layout.fillWidth: true }
                    }
                    Label {
                        objectName: "selectedQualityWarningContainer"
                        textId: "KVO_Settings_17"
                        size: 14
                        color: Theme.bad
                        Layout.fillWidth: true
                    }
                }

                SettingsPanel {
                    objectName: "languagePanel"
                    titleId: "KVO_Settings_10"
                    icon: "language"
                    SettingRow {
                        Picture { objectName: "languageFlag"; Layout.preferredWidth: 48; Layout.preferredHeight: 32 }
                        Label { objectName: "languageLabel"; size: 20; Layout.fillWidth: true }
                        Button { objectName: "changeLanguageButton"; textId: "KVO_Settings_11" }
                    }
                }

                SettingsPanel {
                    objectName: "gameInfoPanel"
                    titleId: "KVO_Settings_18"
                    icon: "info"
                    SettingRow { Label { objectName: "clientVersionLabel"; size: 18; color: Theme.quiet; Layout.fillWidth: true } }
                }
            }

            Button {
                objectName: "startNewGame"
                kind: "danger"
                textId: "KVO_Settings_19"
                icon: "restart_alt"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gap
                Layout.bottomMargin: Theme.gap
            }
        }
    }
}
