import QtQuick
import QtQuick.Layouts

// The transfer market in four states: the search, the lists of listings by position, the countdown while the market
// changes over, and the bar of a search under way.
GameScreen {
    id: screen

    NightSky {}

    RowLayout {
        id: header

        anchors { left: screen.content.left; right: screen.content.right; top: screen.content.top }
        height: Theme.touch
        spacing: Theme.gap

        Heading { textId: "KVO_Market_16"; size: 34; Layout.maximumWidth: implicitWidth; Layout.fillWidth: true; elide: Text.ElideRight }
        HelpButton { dialogBoxName: "UIMarketplaceScreenHelpDialogBox" }
        Item { Layout.fillWidth: true }
        // The club's own listings.
        UIChangeScreenButton { objectName: "transferStatusButton"; screenName: "TransferStatusScreen"; icon: "sell"; textId: "KVO_Market_19" }
    }

    Item {
        id: body

        anchors { left: screen.content.left; right: screen.content.right; top: header.bottom; topMargin: 12; bottom: screen.content.bottom }

        // The search.
        Panel {
            objectName: "stateContainers"
            anchors.fill: parent
            visible: false

            UICricketerFilter { objectName: "m_CricketerFilter"; anchors { fill: parent; margins: Theme.gap } }
        }

        // The listings.
        Item {
            objectName: "stateContainers"
            anchors.fill: parent
            visible: false

            RowLayout {
                id: bar

                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: Theme.touch
                spacing: 10

                ToggleGroup { id: positions }
                RowLayout {
                    objectName: "m_PositionTogglesContainer"
                    spacing: 8
                    Chip { objectName: "allPositionsToggle"; group: positions; textId: "KVO_Market_20" }
                    Chip { objectName: "positionToggles"; group: positions; textId: "KVO_C_Loc_27001" }
                    Chip { objectName: "positionToggles"; group: positions; textId: "KVO_C_Loc_9716" }
                    Chip { objectName: "positionToggles"; group: positions; textId: "KVO_C_Loc_9717" }
                    Chip { objectName: "positionToggles"; group: positions; textId: "KVO_C_Loc_27002" }
                }
                // The one position that the search asked for.
                StateChip { objectName: "positionContainers"; icon: "sports_cricket"; tint: Theme.gold; Layout.preferredWidth: 170; Layout.preferredHeight: 30; textId: "KVO_C_Loc_27001"; visible: false }
                StateChip { objectName: "positionContainers"; icon: "sports_cricket"; tint: Theme.gold; Layout.preferredWidth: 170; Layout.preferredHeight: 30; textId: "KVO_C_Loc_9716"; visible: false }
                StateChip { objectName: "positionContainers"; icon: "sports_cricket"; tint: Theme.gold; Layout.preferredWidth: 170; Layout.preferredHeight: 30; textId: "KVO_C_Loc_9717"; visible: false }
                StateChip { objectName: "positionContainers"; icon: "sports_cricket"; tint: Theme.gold; Layout.preferredWidth: 170; Layout.preferredHeight: 30; textId: "KVO_C_Loc_27002"; visible: false }
                Item { Layout.fillWidth: true }
                Figure { objectName: "resultsCount"; size: 22 }
                Label { textId: "KVO_Market_21"; color: Theme.quiet }
                Icon { name: "schedule"; size: 20; color: Theme.quiet }
                Label { textId: "KVO_Market_22"; color: Theme.quiet; Layout.maximumWidth: 220; elide: Text.ElideRight }
                Figure { objectName: "refreshTimer"; size: 22; color: Theme.gold }
            }

            Panel {
                anchors { left: parent.left; right: parent.right; top: bar.bottom; topMargin: 12; bottom: parent.bottom }

                ScrollView {
                    id: view

                    objectName: "positionScroll"
                    anchors { fill: parent; margins: Theme.gap }
                    visible: !noResults.visible

                    UIPlayerPositionGridList {
                        objectName: "positionGridList"
                        width: view.width
                        height: Math.max(view.height, 4 * (Theme.touch + 8 + Theme.gap) + 30 * cellHeight)
                        entryType: "UIMarketplaceEntry"
                        cellHeight: 84
                        emptyTextId: "KVO_Market_23"

                        UIMarketplaceEntry {}
                    }
                }

                // A search that found nothing says so in the middle of the panel, where the lists would be.
                Column {
                    id: noResults

                    objectName: "emptyContainers"
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 2 * Theme.margin, 520)
                    spacing: 12
                    visible: false

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "search_off"; size: 48; color: Theme.quiet }
                    Paragraph { width: parent.width; textId: "KVO_Market_23"; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter }
                }
            }
        }

        // The market changing over.
        Panel {
            objectName: "stateContainers"
            anchors.centerIn: parent
            width: Math.min(parent.width, 620); height: 300
            visible: false

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: 12

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "autorenew"; size: 52; color: Theme.gold }
                Heading { width: parent.width; textId: "KVO_Market_17"; size: 28; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight }
                Paragraph { width: parent.width; textId: "KVO_Market_24"; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter }
                Figure { objectName: "countdownTimer"; anchors.horizontalCenter: parent.horizontalCenter; size: 40; color: Theme.gold }
            }
        }

        // A search under way.
        Panel {
            objectName: "stateContainers"
            anchors.centerIn: parent
            width: Math.min(parent.width, 620); height: 240
            visible: false

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: 18

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "travel_explore"; size: 52; color: Theme.sky }
                Heading { width: parent.width; textId: "KVO_Market_18"; size: 28; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight }
                Slider { objectName: "searchProgressBar"; width: parent.width; interactable: false; color: Theme.sky }
            }
        }
    }

    // Nothing shows it: a rotation is asked for from the developer tools.
    Button { objectName: "debugRefershButton"; visible: false; anchors { right: parent.right; bottom: parent.bottom } icon: "refresh" }
}
