import QtQuick
import QtQuick.Layouts

// A competition's card: the badge and round on the left, and on the right the panel of its state: the next fixture
// with its countdown, a result to reveal, the prizes to claim, how far the club got, or the win.
Widget {
    id: card

    property string competition: "Cup"

    implicitWidth: 1000
    implicitHeight: 460

    Panel { anchors.fill: parent }

    RowLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.margin

        ColumnLayout {
            spacing: Theme.gap
            Layout.preferredWidth: 240
            Layout.fillWidth: false
            Layout.fillHeight: true

            UICompetitionsData { objectName: "competitionsData"; Layout.alignment: Qt.AlignHCenter }
            Item { Layout.preferredHeight: 24 }
            Caption { objectName: "currentRoundLabels"; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
            Row {
                objectName: "containersForWhenKnockout"
                visible: false
                spacing: 6
                Layout.alignment: Qt.AlignHCenter
                Icon { name: "close"; size: 18; color: Theme.bad }
                Label { objectName: "knockedOutRoundLabel"; size: 15; color: Theme.quiet }
            }
            Row {
                objectName: "containersForWhenNotKnockout"
                spacing: 6
                Layout.alignment: Qt.AlignHCenter
                Icon { name: "schedule"; size: 18; color: Theme.quiet }
                Label { objectName: "nextCupTimer"; size: 15; color: Theme.quiet }
            }
            Item { Layout.fillHeight: true }
            Row {
                objectName: "notifyMeContainer"
                visible: false
                spacing: 8
                Layout.alignment: Qt.AlignHCenter
                Button { objectName: "notifyMeButton"; icon: "notifications"; textId: "KVO_Competitions_29"; textSize: 15 }
            }
            Item { objectName: "containersToTurnOffInOfflineCompetitions"; visible: false }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Fixture
            ColumnLayout {
                objectName: "stateContainers"
                anchors.fill: parent
                visible: false
                spacing: Theme.gap

                Caption { textId: "KVO_Competitions_30"; Layout.fillWidth: true }
                UIFixtureEntry { objectName: "nextFixture"; Layout.fillWidth: true }
                Repeater {
                    model: 3
                    Item { objectName: "playContainers"; visible: false }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Icon { name: "timer"; size: 22; color: Theme.gold }
                    Figure { objectName: "timeToNextMatchLabel"; size: 28; color: Theme.gold; Layout.fillWidth: true }
                    Item {
                        objectName: "playNowContainers"
                        visible: false
                        Label { objectName: "playButtonLabels" }
                    }
                }
                Item { Layout.fillHeight: true }
            }
            // Winner
            ColumnLayout {
                objectName: "stateContainers"
                anchors.fill: parent
                visible: false
                Icon { name: "emoji_events"; size: 96; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
                Heading { textId: "KVO_Competitions_31"; size: 32; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
            }
            // Knocked out
            ColumnLayout {
                objectName: "stateContainers"
                anchors.fill: parent
                visible: false
                Heading { textId: "KVO_Competitions_32"; size: 28; Layout.fillWidth: true }
            }
            // A result to reveal
            ColumnLayout {
                objectName: "stateContainers"
                anchors.fill: parent
                visible: false
                spacing: Theme.gap

                Caption { objectName: "revealRoundLabel"; Layout.fillWidth: true }
                UIFixtureEntry { objectName: "matchResultsFixture"; Layout.fillWidth: true }
                Item { Layout.fillHeight: true }
                Button { objectName: "revealResultsButton"; kind: "primary"; icon: "visibility"; textId: "KVO_Competitions_33"
                         Layout.alignment: Qt.AlignRight }
            }
            // Prizes to claim
            ColumnLayout {
                objectName: "stateContainers"
                anchors.fill: parent
                visible: false
                spacing: Theme.gap

                Heading { objectName: "knockedOutText"; size: 26; Layout.fillWidth: true }
                Column {
                    objectName: "rewardsGrid"
                    spacing: 8
                    Layout.fillWidth: true
                    Template { UICompetitionsRewardsEntry {} }
                }
                Item { Layout.fillHeight: true }
                Button { objectName: "collectEntryRewardButton"; visible: false }
            }
            Repeater {
                model: 3
                Item { objectName: "stateContainers"; anchors.fill: parent; visible: false }
            }
            // Loading new data
            Label {
                objectName: "stateContainers"
                anchors.centerIn: parent
                visible: false
                textId: "KVO_C_Loc_7"
                color: Theme.quiet
            }
            // No record of the competition yet
            ColumnLayout {
                objectName: "noCompetitionContainer"
                anchors.centerIn: parent
                width: parent.width
                visible: false
                spacing: Theme.gap

                Heading { textId: "KVO_Competitions_34"; size: 26; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
                Label { textId: "KVO_Competitions_35"; color: Theme.quiet; wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
            }
        }
    }
    Repeater {
        model: 0
        TextHelpInfo { objectName: "helpInfos" }
    }
}
