import QtQuick
import QtQuick.Layouts

// Five pages side by side, which the bottom bar's tabs pick: home, team, training, market and ranking.
GameScreen {
    id: screen

    component Page: SectionPage {
        default property alias cards: grid.data
        property alias columns: grid.columns

        GridLayout {
            id: grid

            anchors.fill: parent
            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap
        }
    }
    component Cell: HomeCard {
        property int across: 1
        property int down: 1
        property real share: 1
        // Its share of the page's height, beside the cards of the other rows.
        property real tall: 1

        Layout.columnSpan: across
        Layout.rowSpan: down
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: share * 1000
        Layout.preferredHeight: tall * 1000
    }
    component Count: ColumnLayout {
        property alias name: number.objectName
        property alias textId: caption.textId
        property color color: Theme.text

        spacing: 2
        Layout.fillWidth: true
        Figure { id: number; size: 34; color: parent.color; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        Label { id: caption; size: 14; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
    }

    NightSky {}

    SectionPager {
        id: pager

        objectName: "m_NavSectionController"
        anchors.fill: screen.content
        horizontal: true

        Row {
            Page {
                view: pager
                section: "Home"

                // The card of the league day, with the way to the whole table, or to the bracket while the
                // play-offs run.
                Item {
                    // Its toss choices open over the card below it.
                    z: 1
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1500
                    Layout.preferredHeight: 1150

                    HomeLeagueCard {
                        objectName: "leagueWidget"
                        tag: "leagueCard"
                        anchors.fill: parent
                    }
                    Button {
                        objectName: "leagueTableButtons"
                        anchors { right: parent.right; top: parent.top; margins: 8 }
                        kind: "flat"
                        icon: "leaderboard"
                        textId: "KVO_Competitions_3"
                        textSize: 15
                        implicitHeight: Theme.touch
                    }
                }

                Cell {
                    titleId: "KVO_Home_51"
                    share: 1

                    ColumnLayout {
                        anchors.fill: parent
                        spacing: Theme.gap

                        Widget {
                            id: keyPlayers

                            objectName: "playerTeam"
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            Row {
                                anchors.centerIn: parent
                                spacing: 12
                                Repeater {
                                    model: 3
                                    UIPlayerData {
                                        objectName: "keyPlayers"
                                        showsInfo: true
                                        width: Math.min(150, (keyPlayers.width - 24) / 3)
                                    }
                                }
                            }
                        }
                        RowLayout {
                            objectName: "injuredPlayersContainer"
                            visible: false
                            spacing: 8
                            Layout.fillWidth: true

                            Icon { name: "warning"; color: Theme.bad }
                            Paragraph { textId: "KVO_Home_13"; color: Theme.bad; Layout.fillWidth: true }
                        }
                    }
                }

                Cell {
                    titleId: "KVO_Home_14"
                    share: 1.5

                    Group {
                        objectName: "m_QuickMatchCanvasGroup"
                        anchors.fill: parent

                        RowLayout {
                            anchors.fill: parent
                            spacing: Theme.gap

                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.fillHeight: true

                                Paragraph { textId: "KVO_Home_50"; color: Theme.quiet; Layout.fillWidth: true }
                                UIQuickMatchRewardWidget { objectName: "quickmatchRewardWidget"; Layout.fillWidth: true }
                            }
                            ColumnLayout {
                                spacing: Theme.gap
                                Layout.alignment: Qt.AlignRight | Qt.AlignBottom

                                Row {
                                    objectName: "quickMatchEnergyAvailable"
                                    spacing: 8
                                    Layout.alignment: Qt.AlignRight
                                    Icon { name: "bolt"; color: Theme.gold }
                                    Label { textId: "KVO_Home_15"; color: Theme.gold }
                                }
                                UIOpenDialogBoxButton {
                                    dialogBoxName: "UIQuickMatchRewardsDialogBox"
                                    tag: "quickMatchRewards"
                                    icon: "redeem"
                                    textId: "KVO_Home_87"
                                }
                                UIChangeScreenButton {
                                    objectName: "quickmatchButton"
                                    screenName: "QuickMatchScreen"
                                    tag: "quickMatch"
                                    kind: "primary"
                                    icon: "bolt"
                                    textId: "KVO_C_Loc_9726"
                                    Layout.alignment: Qt.AlignRight
                                }
                            }
                        }
                    }
                }

                Cell {
                    titleId: "KVO_Home_16"

                    Widget {
                        objectName: "missionWidget"
                        anchors.fill: parent

                        RowLayout {
                            anchors.fill: parent
                            spacing: Theme.gap

                            Count { name: "missionAvailableCount"; textId: "KVO_Home_17" }
                            Count { name: "missionCompleteCount"; textId: "KVO_Home_18"; color: Theme.good }
                        }
                        Item { objectName: "stateContainers" }
                        Label {
                            objectName: "stateContainers"
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                            textId: "KVO_Home_19"
                            color: Theme.good
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                    // Sit in the title row: the day's news beside the day's missions.
                    Row {
                        anchors { right: parent.right; bottom: parent.top; bottomMargin: -12 }
                        spacing: 8
                        UIChangeScreenButton { screenName: "NewsScreen"; tag: "openNews"; icon: "newspaper" }
                        UIChangeScreenButton { screenName: "MissionsScreen"; tag: "openMissions"; icon: "arrow_forward" }
                    }
                }
            }

            Page {
                view: pager
                section: "Team"

                Cell {
                    titleId: "KVO_Home_12"
                    UITeamData { objectName: "playerTeam"; anchors { left: parent.left; right: parent.right; top: parent.top }
                                 height: Math.min(implicitHeight, parent.height - Theme.touch - 8) }
                    // The ways to the squad and to what is chosen from it.
                    RowLayout {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        spacing: 8

                        UIChangeScreenButton { objectName: "squadButton"; screenName: "SquadScreen"; kind: "primary"
                                               icon: "groups"; textId: "KVO_MatchPrep_7"; Layout.fillWidth: true }
                        UIChangeScreenButton { objectName: "captainButton"; screenName: "SetCaptainScreen"
                                               icon: "star"; textId: "KVO_Squad_8"; Layout.fillWidth: true }
                        UIChangeScreenButton { objectName: "rankingsButton"; screenName: "PlayerRankingsScreen"
                                               icon: "leaderboard"; textId: "KVO_Squad_13"; Layout.fillWidth: true }
                    }
                    // Sits in the title row, and leads to the club's own screen with its trophies.
                    UIChangeScreenButton {
                        screenName: "ClubScreen"
                        tag: "clubScreen"
                        icon: "emoji_events"
                        anchors { right: parent.right; bottom: parent.top; bottomMargin: -12 }
                    }
                }

                Cell {
                    titleId: "KVO_Home_25"
                    share: 1.4
                    // Its row takes the room the tactics below can spare, for the line of fielders out of position.
                    tall: 1.8

                    Widget {
                        objectName: "fieldingWidget"
                        anchors.fill: parent

                        component Half: ColumnLayout {
                            id: half

                            property string play
                            property alias titleId: title.textId

                            spacing: 4
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            Heading { id: title; size: 20; Layout.fillWidth: true }
                            UIFieldingLoadoutEntry {
                                objectName: half.play + "Loadout"
                                interactable: false
                                Layout.fillWidth: true
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                Figure { objectName: half.play + "Cohesion"; size: 32 }
                                Item { Layout.fillWidth: true }
                                Rectangle {
                                    objectName: half.play + "CohesionStatusBacking"
                                    radius: 8
                                    implicitWidth: status.implicitWidth + 24
                                    implicitHeight: 28
                                    Heading { id: status; objectName: half.play + "CohesionStatus"; anchors.centerIn: parent
                                              size: 16; color: Theme.night }
                                }
                            }
                            Slider { objectName: half.play + "CohesionBar"; interactable: false; Layout.fillWidth: true }
                            RowLayout {
                                objectName: half.play + "OOPContainer"
                                spacing: 6
                                Layout.fillWidth: true
                                Icon { name: "error_outline"; color: Theme.bad; size: 20 }
                                Label { objectName: half.play + "OOPAmount"; color: Theme.bad; Layout.fillWidth: true }
                            }
                            Item { Layout.fillHeight: true }
                        }

                        RowLayout {
                            anchors.fill: parent
                            spacing: Theme.margin

                            Half { play: "guardplay"; titleId: "KVO_Home_26" }
                            Half { play: "powerplay"; titleId: "KVO_Home_27" }
                        }
                    }
                    // Sits in the title row, where the card names itself.
                    UIChangeScreenButton {
                        objectName: "fieldingButton"
                        screenName: "FieldingSelectionScreen"
                        tag: "editFielding"
                        icon: "edit"
                        anchors { right: parent.right; bottom: parent.top; bottomMargin: -12 }
                    }
                }

                Cell {
                    titleId: "KVO_Home_28"
                    across: 2

                    RowLayout {
                        anchors.fill: parent
                        spacing: Theme.margin

                        component Side: RowLayout {
                            property alias summaryName: summary.objectName
                            property alias buttonName: edit.objectName
                            property alias titleId: title.textId

                            spacing: Theme.gap
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Caption { id: title; size: 16 }
                                UITacticSaveInfoWidget { id: summary; Layout.fillWidth: true }
                            }
                            Button { id: edit; icon: "edit"; Layout.alignment: Qt.AlignVCenter }
                        }

                        Side { summaryName: "m_BattingTacticSaveInfoWidget"; buttonName: "m_BattingTacticsButton"
                               titleId: "KVO_C_Loc_888" }
                        Side { summaryName: "m_BowlingTacticSaveInfoWidget"; buttonName: "m_BowlingTacticsButton"
                               titleId: "KVO_C_Loc_889" }
                    }
                }
            }

            Page {
                view: pager
                section: "Training"
                // The training takes the page's height for its card; the fitness sits over what to put right before
                // the next match and the cup.
                columns: 3

                Cell {
                    titleId: "KVO_Home_29"
                    share: 1.3
                    down: 2

                    Widget {
                        objectName: "trainingWidget"
                        anchors.fill: parent

                        Item {
                            objectName: "stateContainers"
                            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: trainingButton.top; bottomMargin: 8 }
                            Paragraph { anchors.centerIn: parent; width: parent.width; textId: "KVO_Home_30"
                                        color: Theme.quiet; horizontalAlignment: Text.AlignHCenter }
                        }
                        ColumnLayout {
                            objectName: "stateContainers"
                            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: trainingButton.top; bottomMargin: 8 }
                            spacing: 6

                            Heading { objectName: "playerName"; size: 26; Layout.fillWidth: true }
                            UISquadCricketerWidget { objectName: "playerData"; Layout.preferredWidth: 150
                                                     Layout.preferredHeight: 210 }
                            Label { textId: "KVO_Home_31"; color: Theme.quiet }
                            Figure { objectName: "timer"; size: 44 }
                        }
                        ColumnLayout {
                            objectName: "stateContainers"
                            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: trainingButton.top; bottomMargin: 8 }
                            spacing: 6

                            Heading { objectName: "playerName"; size: 26; Layout.fillWidth: true }
                            UISquadCricketerWidget { objectName: "playerData"; Layout.preferredWidth: 150
                                                     Layout.preferredHeight: 210 }
                            Item { Layout.fillHeight: true }
                            Label { textId: "KVO_Home_32"; color: Theme.good; size: 20 }
                        }
                        HomeCardCorner {
                            Label { textId: "KVO_Home_33"; color: Theme.quiet }
                            Figure { objectName: "available"; size: 18 }
                        }
                        UITeamFocusData {
                            objectName: "teamFocusData"
                            anchors { right: parent.right; bottom: trainingButton.top; bottomMargin: 8 }
                        }
                        // The way to the training slots, to start, rush or claim a session.
                        UIChangeScreenButton { id: trainingButton; objectName: "trainingButton"; screenName: "TrainingScreen"
                                               icon: "fitness_center"; textId: "KVO_Training_24"
                                               anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
                    }
                }

                Cell {
                    titleId: "KVO_Home_34"
                    across: 2

                    Widget {
                        objectName: "fitnessWidget"
                        anchors.fill: parent

                        GridLayout {
                            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: fitnessButton.top; bottomMargin: 8 }
                            columns: 4
                            Count { name: "fitLabel"; textId: "KVO_Home_35"; color: Theme.good }
                            Count { name: "normalLabel"; textId: "KVO_Home_36" }
                            Count { name: "tiredLabel"; textId: "KVO_Home_37"; color: Theme.gold }
                            Count { name: "exhaustedLabel"; textId: "KVO_Home_38"; color: Theme.bad }
                        }
                        // The way to the tired players, to restore them.
                        UIChangeScreenButton { id: fitnessButton; objectName: "fitnessButton"; screenName: "FitnessScreen"
                                               icon: "favorite"; textId: "KVO_Fitness_9"
                                               anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
                        HomeCardCorner {
                            Label { textId: "KVO_Home_39"; color: Theme.quiet }
                            Figure { objectName: "unfitPlayersLabel"; size: 18; color: Theme.bad }
                        }
                    }
                }

                Cell {
                    titleId: "KVO_Home_64"

                    HomePreparationCard { objectName: "matchPreparationWidget"; anchors.fill: parent }
                }

                Cell {
                    titleId: "KVO_F_Frontend_10000468"

                    HomeCupCard { objectName: "competitionsButton"; anchors.fill: parent }
                }
            }

            Page {
                view: pager
                section: "Market"

                Cell {
                    titleId: "KVO_Home_40"

                    Widget {
                        objectName: "auctionWidget"
                        anchors.fill: parent

                        ColumnLayout {
                            anchors.fill: parent
                            spacing: Theme.gap

                            RowLayout {
                                Label { textId: "KVO_Home_41"; color: Theme.quiet; Layout.fillWidth: true }
                                Figure { objectName: "marketplaceCount"; size: 34 }
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                Count { name: "activeLabel"; textId: "KVO_Home_42" }
                                Count { name: "expiredLabel"; textId: "KVO_Home_43"; color: Theme.bad }
                                Count { name: "soldLabel"; textId: "KVO_Home_44"; color: Theme.good }
                            }
                            Label { objectName: "soldContainer"; textId: "KVO_Home_45"; color: Theme.good
                                    Layout.fillWidth: true }
                            Item { Layout.fillHeight: true }
                            // The ways to the market and to the club's own listings.
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: Theme.gap
                                UIChangeScreenButton { objectName: "marketplaceButton"; screenName: "MarketplaceScreen"; kind: "primary"
                                                       icon: "storefront"; textId: "KVO_Market_58"; Layout.fillWidth: true }
                                UIChangeScreenButton { objectName: "transferListButton"; screenName: "TransferStatusScreen"
                                                       icon: "sell"; textId: "KVO_Market_19"; Layout.fillWidth: true }
                            }
                        }
                    }
                }

                Cell {
                    titleId: "KVO_Home_46"

                    Widget {
                        objectName: "m_TradeChallengeWidget"
                        anchors.fill: parent

                        Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised; opacity: 0.5
                                    Picture { objectName: "m_BundleBacking"; anchors.fill: parent; preserveAspect: false; opacity: 0.4 } }
                        ColumnLayout {
                            objectName: "m_AvailableObjects"
                            anchors { fill: parent; margins: Theme.gap }
                            spacing: Theme.gap

                            Heading { objectName: "m_ChallengesAvailableText"; size: 24; Layout.fillWidth: true }
                            Row {
                                spacing: Theme.gap
                                Repeater { model: 3; UIRewardItem { objectName: "m_Rewards"; visible: false } }
                            }
                            Item { Layout.fillHeight: true }
                            Button { objectName: "m_GoToButton"; kind: "primary"; icon: "swap_horiz"; textId: "KVO_TradeSel_18"; Layout.fillWidth: true }
                        }
                        ColumnLayout {
                            objectName: "m_LockedObjects"
                            anchors.centerIn: parent
                            Icon { name: "lock"; size: 48; color: Theme.quiet; Layout.alignment: Qt.AlignHCenter }
                            Label { textId: "KVO_Home_47"; color: Theme.quiet }
                        }
                    }
                }
            }

            Page {
                view: pager
                section: "Ranking"

                Cell {
                    titleId: "KVO_Home_48"
                    share: 1.3

                    Group {
                        objectName: "m_LeagueCanvasGroup"
                        anchors.fill: parent

                        Widget {
                            objectName: "leagueProgressWidget"
                            anchors.fill: parent

                            ColumnLayout {
                                objectName: "leagueContainer"
                                anchors.fill: parent
                                spacing: 8

                                // The columns' names, over the rows' figures.
                                RowLayout {
                                    spacing: 8
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 8
                                    Layout.rightMargin: Theme.gap

                                    component Head: Label {
                                        property real share: 36
                                        size: 14
                                        color: Theme.quiet
                                        horizontalAlignment: Text.AlignHCenter
                                        elide: Text.ElideRight
                                        Layout.preferredWidth: share
                                    }
                                    Item { Layout.fillWidth: true }
                                    Head { textId: "KVO_Home_90" }
                                    Head { textId: "KVO_Home_91" }
                                    Head { textId: "KVO_Home_92" }
                                    Head { textId: "KVO_Home_93" }
                                    Head { textId: "KVO_Home_94"; share: 54 }
                                    Head { textId: "KVO_Home_95" }
                                }
                                Repeater {
                                    model: 5
                                    UILeagueTeamEntry { objectName: "teamEntries"; figureWidth: 36; Layout.fillWidth: true
                                                        Layout.preferredHeight: 52 }
                                }
                                Item { Layout.fillHeight: true }
                                RowLayout {
                                    spacing: Theme.gap
                                    Layout.fillWidth: true

                                    Row {
                                        objectName: "qualifyingForPlayoffContainer"
                                        spacing: 8
                                        Layout.fillWidth: true
                                        Icon { name: "emoji_events"; color: Theme.gold; size: 20 }
                                        Label { objectName: "playoffStateLabel"; color: Theme.gold }
                                    }
                                    Button {
                                        objectName: "leagueTableButtons"
                                        icon: "leaderboard"
                                        textId: "KVO_Competitions_3"
                                        implicitHeight: Theme.touch
                                    }
                                }
                            }
                            ColumnLayout {
                                objectName: "playoffContainer"
                                anchors.fill: parent
                                Rectangle { objectName: "playoffBacking"; Layout.fillWidth: true; height: 6; radius: 3 }
                                Heading { objectName: "playoffStateLabel"; size: 28 }
                                Label { objectName: "playoffProgressLabel"; color: Theme.quiet }
                                Item { Layout.fillHeight: true }
                                Button {
                                    objectName: "leagueTableButtons"
                                    icon: "account_tree"
                                    textId: "KVO_Competitions_4"
                                    implicitHeight: Theme.touch
                                    Layout.alignment: Qt.AlignRight
                                }
                            }
                        }
                    }
                }

                Cell {
                    titleId: "KVO_Home_49"

                    ColumnLayout {
                        anchors.fill: parent
                        spacing: Theme.gap

                        Group {
                            objectName: "m_LeagueRanksCanvasGroup"
                            Layout.fillWidth: true
                            implicitHeight: ranks.implicitHeight

                            Column {
                                id: ranks

                                width: parent.width
                                spacing: Theme.gap
                                HomeRankRow { objectName: "xpRank"; width: parent.width }
                                HomeRankRow { objectName: "ovrRank"; width: parent.width }
                            }
                        }
                        HomeXPCard { objectName: "xpWidget"; Layout.fillWidth: true }
                        RowLayout {
                            spacing: Theme.gap
                            Layout.alignment: Qt.AlignHCenter

                            UIOpenDialogBoxButton {
                                dialogBoxName: "UITierRewardsDialogBox"
                                tag: "careerTiers"
                                icon: "military_tech"
                                textId: "KVO_Home_88"
                            }
                            UIChangeScreenButton {
                                screenName: "LeaderboardSelectionScreen"
                                tag: "leaderboards"
                                icon: "leaderboard"
                                textId: "KVO_Road_1"
                            }
                        }
                        UILeagueData { objectName: "leagueData"; Layout.fillWidth: true; Layout.preferredHeight: 112 }
                    }
                }
            }
        }
    }

    Item { objectName: "tutorialIntro"; visible: false }
}
