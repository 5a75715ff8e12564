import QtQuick
import QtQuick.Layouts

// One line of a tier's rewards: its heading, then the rewards, currencies last.
Widget {
    implicitHeight: 112

    Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Heading { objectName: "header"; size: 18; Layout.preferredWidth: 220 }
        Row {
            spacing: 8
            Layout.fillWidth: true

            Row {
                objectName: "rewardList"
                spacing: 8
                Template { TierRewardTile { UIRewardItem { objectName: "tileReward" } } }
            }
            Row {
                objectName: "currencyRewardContainer"
                spacing: 8
                Repeater { model: 3; TierRewardTile { UIRewardItem { objectName: "currencyRewards" } } }
            }
        }
    }
}
