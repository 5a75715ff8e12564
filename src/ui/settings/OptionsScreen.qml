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

    // A way out of the settings: a button that fills its row.
    component LinkRow: Button {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touch
        textSize: 17
    }
    component Linked: RowLayout {
        property alias textId: linkedName.textId
        spacing: 8
        Icon { name: "check_circle"; size: 22; color: Theme.good }
        Label { id: linkedName; size: 16; Layout.fillWidth: true }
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

            RowLayout {
                spacing: Theme.gap
                Heading { textId: "KVO_Settings_20"; size: 34 }
                // The settings have no help of their own: theirs is the glossary of the game's terms.
                HelpButton { dialogBoxName: "UIGlossaryHelpDialogBox" }
            }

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
                    objectName: "cameraPanel"
                    titleId: "KVO_Settings_21"
                    icon: "videocam"
                    SettingRow { textId: "KVO_Settings_22"; Switch { objectName: "autoRotationToggle" } }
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
                    SettingRow {
                        Picture { objectName: "flag"; Layout.preferredWidth: 48; Layout.preferredHeight: 36 }
                        Label { textId: "KVO_Settings_23"; size: 20; Layout.fillWidth: true }
                        Button { objectName: "nationalityButton"; textId: "KVO_Settings_11" }
                    }
                }

                SettingsPanel {
                    objectName: "notificationPanel"
                    titleId: "KVO_Settings_25"
                    icon: "notifications"
                    SettingRow { textId: "KVO_Settings_26"; Switch { objectName: "notificationsToggle" } }
                }

                SettingsPanel {
                    objectName: "accountPanel"
                    titleId: "KVO_Settings_27"
                    icon: "account_circle"
                    SettingRow {
                        ColumnLayout {
                            spacing: 0
                            Layout.fillWidth: true
                            Caption { textId: "KVO_Settings_28"; Layout.fillWidth: true }
                            Label { objectName: "playfabAccountIDLabel"; size: 17; color: Theme.quiet; Layout.fillWidth: true }
                        }
                        Button { objectName: "copyIdButton"; icon: "content_copy"; textId: "KVO_Settings_29" }
                    }
                    ColumnLayout {
                        objectName: "linkedContainer"
                        spacing: 4
                        Layout.fillWidth: true
                        Linked { objectName: "linkedGoogleContainer"; textId: "KVO_Dialog_42" }
                        Linked { objectName: "linkedAppleContainer"; textId: "KVO_Dialog_43" }
                        Linked { objectName: "linkedFacebookContainer"; textId: "KVO_Dialog_44" }
                    }
                    RowLayout {
                        spacing: Theme.gap
                        Layout.fillWidth: true
                        LinkRow { objectName: "backupSaveButton"; kind: "primary"; icon: "backup"; textId: "KVO_Settings_30" }
                        LinkRow { objectName: "logOutButton"; icon: "logout"; textId: "KVO_Settings_31" }
                    }
                }

                SettingsPanel {
                    objectName: "personalDataPanel"
                    titleId: "KVO_Settings_34"
                    icon: "shield"
                    RowLayout {
                        objectName: "publisherLinks"
                        spacing: Theme.gap
                        Layout.fillWidth: true
                        LinkRow { objectName: "privacyPolicyButton"; icon: "policy"; textId: "KVO_Settings_35" }
                        LinkRow { objectName: "termsOfServiceButton"; icon: "description"; textId: "KVO_Settings_36" }
                    }
                    LinkRow { objectName: "requestDataButton"; icon: "download"; textId: "KVO_Settings_37" }
                    LinkRow { objectName: "m_RequestDeleteMetaDataButton"; icon: "person_remove"; textId: "KVO_Settings_41" }
                    ColumnLayout {
                        objectName: "noDeletionContainer"
                        Layout.fillWidth: true
                        LinkRow { objectName: "deleteAllDataButton"; kind: "danger"; icon: "delete_forever"; textId: "KVO_Settings_38" }
                    }
                    ColumnLayout {
                        objectName: "underDeletionContainer"
                        spacing: 8
                        Layout.fillWidth: true
                        Paragraph { textId: "KVO_Settings_39"; size: 15; color: Theme.bad; Layout.fillWidth: true }
                        LinkRow { objectName: "cancelDeletionButton"; kind: "primary"; icon: "undo"; textId: "KVO_C_Loc_752" }
                    }
                    SettingRow {
                        objectName: "targetedAdsContainer"
                        textId: "KVO_Settings_42"
                        Switch { objectName: "targetedAdsToggle" }
                    }
                }

                SettingsPanel {
                    objectName: "problemsPanel"
                    titleId: "KVO_Settings_43"
                    icon: "support_agent"
                    GridLayout {
                        columns: 2
                        rowSpacing: 8
                        columnSpacing: Theme.gap
                        Layout.fillWidth: true
                        LinkRow { objectName: "m_ProblemsButton"; icon: "help"; textId: "KVO_Settings_44" }
                        LinkRow { objectName: "m_ReportBugButton"; icon: "bug_report"; textId: "KVO_Settings_45" }
                        LinkRow { objectName: "m_ReportUsernameButton"; icon: "flag"; textId: "KVO_Settings_46" }
                        LinkRow { objectName: "m_ReportTeamNameButton"; icon: "flag"; textId: "KVO_Settings_47" }
                    }
                }

                SettingsPanel {
                    objectName: "tutorialPanel"
                    titleId: "KVO_Settings_48"
                    icon: "school"
                    LinkRow { objectName: "resetButton"; icon: "home"; textId: "KVO_Settings_49" }
                }

                SettingsPanel {
                    objectName: "vipPanel"
                    titleId: "KVO_Settings_50"
                    icon: "workspace_premium"
                    LinkRow { objectName: "cancelButton"; icon: "open_in_new"; textId: "KVO_Settings_51" }
                }

                SettingsPanel {
                    objectName: "socialPanel"
                    titleId: "KVO_Settings_54"
                    icon: "forum"
                    LinkRow { objectName: "m_DiscordButton"; icon: "open_in_new"; textId: "KVO_Settings_55" }
                }

                SettingsPanel {
                    objectName: "miscPanel"
                    titleId: "KVO_Settings_52"
                    icon: "sports_esports"
                    LinkRow { objectName: "moreGamesButton"; icon: "open_in_new"; textId: "KVO_Settings_53" }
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
