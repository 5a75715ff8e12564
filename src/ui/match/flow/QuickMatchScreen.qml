import QtQuick

// The quick-match lobby: the player's club on the left, the offered opponent on the right with the ways to play.
GameScreen {
    id: screen

    readonly property real cardWidth: Math.min(520, (content.width - 80 - 2 * Theme.gap) / 2)

    NightSky {}

    Item {
        anchors.fill: screen.content

        Row {
            spacing: Theme.gap
            Heading { textId: "KVO_C_Loc_2875"; size: 34; height: 44 }
            HelpButton { dialogBoxName: "UIQuickMatchScreenHelpDialogBox"; anchors.verticalCenter: parent.verticalCenter }
        }

        Row {
            objectName: "leagueMatchContainer"
            anchors { right: parent.right; top: parent.top }
            height: 44
            spacing: 8
            Rectangle { width: 12; height: 12; radius: 6; color: Theme.bad; anchors.verticalCenter: parent.verticalCenter }
            Label { textId: "KVO_C_Loc_9731"; size: 16; anchors.verticalCenter: parent.verticalCenter }
        }

        UITeamData {
            objectName: "teamData"
            anchors { left: parent.left; top: parent.top; topMargin: 64 }
            width: screen.cardWidth

            // The club's key players under its card, who will face the opponent.
            Column {
                anchors { left: parent.left; top: parent.bottom; topMargin: Theme.margin }
                spacing: 8
                Caption { textId: "KVO_Home_51"; size: 15; height: 22 }
                Row {
                    spacing: 12
                    Repeater {
                        model: 3
                        UIPlayerData { objectName: "keyPlayers"; showsInfo: true; width: Math.min(160, (screen.cardWidth - 24) / 3) }
                    }
                }
            }
        }

        Heading {
            value: "VS"; size: 44
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
        }

        // Looking for an opponent.
        Item {
            objectName: "stateContainers"
            anchors { right: parent.right; top: parent.top; topMargin: 64 }
            width: screen.cardWidth; height: 148
            Panel { anchors.fill: parent }
            Label { objectName: "searchingLabel"; textId: "KVO_C_Loc_9730"; anchors.centerIn: parent; size: 18; color: Theme.quiet }

            // The backend offered nobody: say so, and let the player ask again.
            Column {
                objectName: "searchFailedContainer"
                visible: false
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: 12
                Label { textId: "KVO_C_Loc_9921"; width: parent.width; horizontalAlignment: Text.AlignHCenter; size: 16; wrapMode: Text.WordWrap; maximumLineCount: 2 }
                Button { objectName: "retrySearchButton"; anchors.horizontalCenter: parent.horizontalCenter; width: Math.min(parent.width, 220); height: Theme.touch; icon: "refresh"; textId: "KVO_C_Loc_3061" }
            }
        }

        // The opponent, and the ways to play him.
        Column {
            objectName: "stateContainers"
            anchors { right: parent.right; top: parent.top; topMargin: 64 }
            width: screen.cardWidth
            spacing: Theme.gap

            UITeamData { objectName: "opponentData"; width: parent.width }

            Row {
                spacing: Theme.gap
                Button { objectName: "compareButton"; width: (screen.cardWidth - Theme.gap) / 2; height: Theme.touch; icon: "compare_arrows"; textId: "KVO_C_Loc_9729" }
                Item {
                    width: (screen.cardWidth - Theme.gap) / 2; height: Theme.touch
                    Button { objectName: "skipButton"; anchors.fill: parent; icon: "ondemand_video"; textId: "KVO_C_Loc_9728" }
                    Label { objectName: "m_SkipButtonTimerText"; anchors { top: parent.bottom; topMargin: 4; horizontalCenter: parent.horizontalCenter } size: 14; color: Theme.quiet }
                }
            }

            Item { width: 1; height: 8 }

            // The week's reward, which swells for a moment when the player has climbed a step since the last visit,
            // beside the toss and innings choices.
            Row {
                width: parent.width
                spacing: Theme.gap
                // The toss choices open over the buttons below.
                z: 1
                UIQuickMatchRewardWidget {
                    objectName: "quickMatchRewardWidget"
                    width: parent.width - prefs.width - Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    scale: 1 + 0.08 * Math.sin(Math.PI * rankUp.at("RankUpAnimationIdle_Upgrade", 0))
                }
                HomeMatchPreferences { id: prefs; objectName: "preferencesWidget"; panelEdge: Qt.AlignRight; opensBelow: true }
            }
            Motion { id: rankUp; objectName: "upgradeAnimator"; durations: ({ RankUpAnimationIdle_Upgrade: 0.6 }) }

            Row {
                objectName: "m_QuickMatchLockedState"
                spacing: 8
                Icon { name: "lock"; size: 22; color: Theme.gold }
                Label { textId: "KVO_C_Loc_9732"; size: 16 }
            }

            Item {
                width: parent.width; height: 64
                Button { objectName: "playButton"; anchors.fill: parent; kind: "primary"; icon: "bolt"; textId: "KVO_C_Loc_9726"; textSize: 28 }
                Button { objectName: "playButtonLockedStore"; anchors.fill: parent; kind: "secondary"; icon: "bolt"; textId: "KVO_C_Loc_9734" }
            }
            Item {
                width: parent.width; height: Theme.touch
                Button { objectName: "adButton"; anchors.fill: parent; icon: "ondemand_video"; textId: "KVO_C_Loc_9727" }
                Row {
                    objectName: "playSkipAdsCooldownContainer"
                    anchors { top: parent.bottom; topMargin: 4; horizontalCenter: parent.horizontalCenter }
                    spacing: 6
                    Label { textId: "KVO_C_Loc_9733"; size: 14; color: Theme.quiet }
                    Label { objectName: "playSkipAdsCooldownLabel"; size: 14 }
                }
            }
        }
    }
}
