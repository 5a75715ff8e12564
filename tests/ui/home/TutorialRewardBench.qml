import QtQuick

Widget {
    width: 120; height: 120

    Item { objectName: "stateContainers" }
    Item { objectName: "stateContainers" }
    Item { objectName: "stateContainers" }
    Label { objectName: "amountTexts" }
    Label { objectName: "amountTexts" }
    Item { objectName: "rewardIcons" }
    Item { objectName: "rewardIcons" }
    Item { objectName: "rewardIcons" }
    Item { objectName: "rewardIcons" }
    Button { objectName: "claimButton" }
}
