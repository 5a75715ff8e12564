import QtQuick
import QtQuick.Layouts

// The career road: every tier, from the player's own.
PanelDialog {
    titleId: "KVO_Home_86"
    panelWidth: Math.min(1120, parent ? parent.width - 2 * Theme.margin : 1120)
    childIndex: 35

    ScrollView {
        objectName: "scrollRect"
        horizontal: true
        Layout.fillWidth: true
        Layout.preferredHeight: 296

        Row {
            objectName: "rewardGrid"
            spacing: Theme.gap
            Template { UITierRewardEntry {} }
        }
    }

    Button { objectName: "showRewardsButton"; textId: "KVO_Home_85"; Layout.alignment: Qt.AlignHCenter }
}
