import QtQuick
import QtQuick.Layouts

// The season's series as cards under the time left and the reset's expected pay; one series' ladder opens over them.
GameScreen {
    id: screen

    NightSky {}

    Panel {
        anchors.fill: screen.content

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                Icon { name: "emoji_events"; size: 30; color: Theme.gold }
                Heading { textId: "KVO_SeasonEnd_2"; size: 30; Layout.fillWidth: true; Layout.minimumWidth: 120 }
                Row {
                    objectName: "seasonContainer"
                    spacing: Theme.margin
                    Column {
                        Caption { textId: "KVO_Home_11"; size: 14 }
                        Figure { objectName: "m_SeasonEndTimerText"; size: 24 }
                    }
                    Column {
                        Caption { textId: "KVO_SeasonEnd_3"; size: 14 }
                        Figure { objectName: "m_EstimatedSCRewardText"; size: 24; color: Theme.gold }
                    }
                }
                HelpMark { objectName: "m_OpenHelpDialogButton" }
            }

            ScrollView {
                id: scroll
                objectName: "seasonContainer"
                Layout.fillWidth: true
                Layout.fillHeight: true

                Grid {
                    objectName: "m_MissionList"
                    readonly property int across: scroll.width >= 1100 ? 3 : 2
                    width: scroll.width - 12
                    columns: across
                    spacing: Theme.gap
                    Template { UISeasonEndMissionWidget { width: (scroll.width - 12 - (parent.across - 1) * Theme.gap) / parent.across } }
                }
            }

            Item {
                objectName: "noSeasonContainer"
                visible: false
                Layout.fillWidth: true
                Layout.fillHeight: true
                Column {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, 640)
                    spacing: 12
                    Icon { name: "event_busy"; size: 64; color: Theme.quiet; anchors.horizontalCenter: parent.horizontalCenter }
                    Heading { textId: "KVO_SeasonEnd_4"; size: 26; width: parent.width; horizontalAlignment: Text.AlignHCenter }
                    Paragraph { textId: "KVO_SeasonEnd_5"; width: parent.width; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter }
                }
            }
        }
    }

    Item {
        objectName: "m_RewardDialogContainer"
        anchors.fill: parent
        visible: false

        Blocker { anchors.fill: parent }
        Rectangle { anchors.fill: parent; color: Theme.veil }
        Panel {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, 860)
            height: Math.min(parent.height - 2 * Theme.margin, 560)

            ColumnLayout {
                anchors { fill: parent; margins: Theme.margin }
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true
                    Picture { objectName: "m_RewardDialogMissonIcon"; Layout.preferredWidth: 48; Layout.preferredHeight: 48 }
                    Heading { objectName: "m_RewardDialogTitleText"; size: 26; Layout.fillWidth: true }
                    Button { objectName: "m_CloseRewardDialogButton"; icon: "close"; kind: "flat" }
                }
                ScrollView {
                    id: ladder
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Column {
                        objectName: "m_SubMissionList"
                        width: ladder.width - 12
                        spacing: 8
                        Template { UISeasonEndRewardInfoWidget { width: parent ? parent.width : 0 } }
                    }
                }
            }
        }
    }
}
