import QtQuick
import QtQuick.Layouts

// The week's ladder of quick-match rewards, the time to its reset, and the reward that waits.
PanelDialog {
    titleId: "KVO_Home_82"
    // Wide enough for the whole ladder where the window allows; a narrower one scrolls it.
    panelWidth: Math.min(Math.max(1120, ladder.width + 2 * Theme.margin), parent ? parent.width - 2 * Theme.margin : 1120)
    childIndex: 35

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Heading { objectName: "latestRank"; size: 22; Layout.fillWidth: true }
        Icon { name: "schedule"; color: Theme.quiet }
        Label { textId: "KVO_Home_83"; color: Theme.quiet }
        Figure { objectName: "remainingTime"; size: 22 }
    }

    Item { objectName: "stateContainers" }
    Item { objectName: "stateContainers" }

    ScrollView {
        horizontal: true
        Layout.fillWidth: true
        Layout.preferredHeight: 256

        Row {
            id: ladder
            objectName: "rewardList"
            spacing: Theme.gap
            Template { UIQuickMatchRewardEntry {} }
        }
    }

    RowLayout {
        objectName: "showIfHasRewardContainer"
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        UIQuickMatchRewardEntry { objectName: "claimReward"; onlyShowTextOnLastPack: false; Layout.preferredHeight: 160 }
        Item {
            objectName: "canClaimContainers"
            Layout.preferredWidth: 240
            implicitHeight: 56

            Button { objectName: "claimButton"; anchors.fill: parent; kind: "primary"; textId: "KVO_Home_55" }
        }
    }

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Paragraph { objectName: "hideIfHasRewardContainer"; textId: "KVO_Home_84"; color: Theme.quiet; Layout.fillWidth: true }
        Button { objectName: "showRewardButton"; textId: "KVO_Home_85" }
    }
}
