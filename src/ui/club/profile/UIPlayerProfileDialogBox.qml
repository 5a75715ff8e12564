import QtQuick
import QtQuick.Layouts

// The player's own club: its card, the tier rewards that wait, and the ways to the settings, the club and the season.
PanelDialog {
    childIndex: 20
    titleId: "KVO_Profile_1"
    panelWidth: 720

    ScrollView {
        id: scroll
        objectName: "profileScroll"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(body.implicitHeight, 520)

        ProfileBody {
            id: body
            width: scroll.width

            ColumnLayout {
                objectName: "playerTeamContainer"
                spacing: Theme.gap
                Layout.fillWidth: true

                Fill {
                    objectName: "claimTierRewardContainer"
                    Layout.fillWidth: true
                    implicitHeight: 56
                    radius: Theme.controlCorner
                    color: Theme.raised
                    endColor: Theme.sunken
                    border.color: Theme.gold

                    Row {
                        anchors.centerIn: parent
                        spacing: 10
                        Icon { name: "redeem"; size: 26; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
                        Label { objectName: "claimTierRewardAmount"; size: 18; anchors.verticalCenter: parent.verticalCenter }
                    }
                }

                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true
                    Button { objectName: "editTeamButton"; icon: "edit"; textId: "KVO_Profile_2"; Layout.fillWidth: true }
                    Button { objectName: "m_SeasonResetButton"; icon: "event_repeat"; textId: "KVO_Profile_3"; Layout.fillWidth: true }
                    Button { objectName: "settingButton"; icon: "settings"; textId: "KVO_Settings_20"; Layout.fillWidth: true }
                }
            }
        }
    }
}
