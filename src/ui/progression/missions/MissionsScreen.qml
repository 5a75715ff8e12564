import QtQuick
import QtQuick.Layouts

// The missions of one family at a time, under the tabs of the three families.
GameScreen {
    id: screen

    component MissionTab: Tab {
        id: tab
        property alias badgeName: badge.objectName
        group: tabs
        Layout.fillWidth: true
        Layout.maximumWidth: 260

        Figure {
            id: badge
            anchors { right: parent.right; top: parent.top; rightMargin: 6; topMargin: 2 }
            width: Math.max(24, implicitWidth + 10)
            height: 24
            size: 15
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
            visible: false
            Rectangle { anchors.fill: parent; z: -1; radius: height / 2; color: Theme.gold }
        }
    }

    NightSky {}
    ToggleGroup { id: tabs }

    Panel {
        anchors.fill: screen.content

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                Icon { name: "assignment"; size: 30; color: Theme.gold }
                Heading { textId: "KVO_Home_16"; size: 30; Layout.fillWidth: true; Layout.minimumWidth: 120 }
                Row {
                    objectName: "timerContainer"
                    spacing: 8
                    Icon { name: "schedule"; size: 22; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
                    Label { textId: "KVO_Missions_3"; color: Theme.quiet; size: 16; anchors.verticalCenter: parent.verticalCenter }
                    Figure { objectName: "timer"; size: 22; anchors.verticalCenter: parent.verticalCenter }
                }
                Button { objectName: "m_ClaimAllButton"; kind: "primary"; textId: "KVO_Missions_4"; visible: false }
            }

            RowLayout {
                spacing: 0
                Layout.fillWidth: true

                MissionTab { objectName: "missionToggles"; badgeName: "m_Notifications"; textId: "KVO_Missions_5"; tag: "dailyTab"; isOn: true }
                MissionTab { objectName: "missionToggles"; badgeName: "m_Notifications"; textId: "KVO_Missions_6"; tag: "weeklyTab" }
                MissionTab { objectName: "missionToggles"; badgeName: "m_Notifications"; textId: "KVO_Missions_7"; tag: "newcomerTab" }
                Item { Layout.fillWidth: true }
            }

            ScrollView {
                id: scroll
                objectName: "m_ScrollRect"
                Layout.fillWidth: true
                Layout.fillHeight: true

                Column {
                    width: scroll.width - 12
                    spacing: 10

                    Column {
                        objectName: "m_NonBranchMissionContainer"
                        width: parent.width
                        spacing: 10
                        Column {
                            objectName: "m_NonBranchedMissionList"
                            width: parent.width
                            spacing: 10
                            Template { UIMissionsScreenWidget { width: parent ? parent.width : 0 } }
                        }
                    }
                    Column {
                        objectName: "m_BranchMissionContainer"
                        width: parent.width
                        spacing: 10
                        visible: false
                        UIMissionsScreenWidget { objectName: "m_BranchMissionMain"; width: parent.width; highlighted: true }
                        Column {
                            objectName: "m_BranchMissionList"
                            width: parent.width
                            spacing: 10
                            Template { UIMissionsScreenWidget { width: parent ? parent.width : 0 } }
                        }
                    }
                }
            }
        }

        Column {
            objectName: "emptyContainer"
            anchors.centerIn: parent
            spacing: 10
            visible: false
            Icon { name: "assignment_turned_in"; size: 56; color: Theme.quiet; anchors.horizontalCenter: parent.horizontalCenter }
            Label { textId: "KVO_Missions_8"; size: 18; color: Theme.quiet; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
}
