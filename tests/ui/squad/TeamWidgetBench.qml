import QtQuick

// The club cards and their companions, as the screens place them.
Widget {
    anchors.fill: parent

    NightSky {}

    Column {
        x: Theme.margin; y: Theme.margin
        spacing: Theme.gap

        UITeamData { objectName: "cards" }
        UITeamData { objectName: "cards" }

        // A fuller card, with what the home and profile layouts add.
        Widget {
            objectName: "fullCard"
            width: 460; height: 340

            Panel { anchors.fill: parent }
            Column {
                anchors { fill: parent; margins: Theme.gap }
                spacing: 4

                Row {
                    spacing: 8
                    Heading { objectName: "teamName"; size: 22 }
                    Picture { objectName: "flag"; width: 28; height: 21 }
                    Rectangle { objectName: "containersForPlayerTeam"; width: 21; height: 21; radius: 10; color: Theme.gold }
                }
                Label { objectName: "lastLoginLabel" }
                Row {
                    spacing: 8
                    Rectangle { objectName: "onlineContainer"; width: 12; height: 12; radius: 6; color: Theme.good }
                    Rectangle { objectName: "offlineContainer"; width: 12; height: 12; radius: 6; color: Theme.quiet }
                    UITeamFocusData { objectName: "focusData" }
                }
                Item {
                    objectName: "xpContainer"
                    width: parent.width; height: 40

                    Figure { objectName: "tierLabel"; size: 20 }
                    Slider { objectName: "xpProgressBar"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } interactable: false }
                    Row {
                        objectName: "disableIfMaxTier"
                        anchors.right: parent.right
                        Figure { objectName: "nextTierLabel"; size: 20 }
                    }
                }
                Row {
                    spacing: 8
                    Figure { objectName: "fieldingNormalplayLabel"; size: 18 }
                    Figure { objectName: "fieldingPowerplayLabel"; size: 18 }
                }
                UICareerLeagueWidget { objectName: "careerLeagueWidget" }
                Item {
                    width: parent.width; height: 120
                    Row {
                        spacing: 4
                        Repeater { model: 4; Item { width: 92; height: 118; UITrophyEntry { objectName: "trophyEntries"; scale: 0.5; transformOrigin: Item.TopLeft } } }
                    }
                    Label { objectName: "noTrophyContainer"; text: "-" }
                }
            }
            Button { objectName: "actionButton"; anchors { right: parent.right; top: parent.top; margins: Theme.gap } width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "person" }
        }
    }

    // The starting eleven of a club card, stacked by position.
    Widget {
        objectName: "startersCard"
        x: 860; y: Theme.margin; width: 400; height: 640

        UIPlayerPositionGridList { objectName: "startersGridList"; anchors.fill: parent; cellHeight: 40; UIPlayerInfoEntry {} }
    }

    Column {
        x: 540; y: Theme.margin
        spacing: 40

        UINotificationWidget { objectName: "counterBadge"; notifications: ["NewKit", "NewBadge", "NewBundle"] }
        UINotificationWidget { objectName: "bubbleBadge"; displayType: 2; notifications: ["NewKit", "CupAvailableToJoin"] }
        UIFanApprovalWidget { objectName: "fans" }
        UIMoneyWidget { objectName: "money" }
        UIAssistantWidget { objectName: "assistant" }
    }
}
