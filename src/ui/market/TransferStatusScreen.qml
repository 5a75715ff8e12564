import QtQuick
import QtQuick.Layouts

// The club's side of the market in four tabs: the cards for sale, the listings that run, those that ended unsold and
// those sold. A page of cards at a time, a position at a time for the cards for sale, and the bar of the cards ticked
// to be sold together.
GameScreen {
    id: screen

    property int maximumEntriesPerPage: 6

    NightSky {}

    RowLayout {
        id: header

        anchors { left: screen.content.left; right: screen.content.right; top: screen.content.top }
        height: Theme.touch
        spacing: 10

        Heading { textId: "KVO_Market_42"; size: 34; Layout.maximumWidth: implicitWidth; Layout.fillWidth: true; elide: Text.ElideRight }
        Item { Layout.fillWidth: true }
        ToggleGroup { id: sections }
        Tab { objectName: "toggles"; group: sections; textId: "KVO_Market_43"; tag: "sectionSellable" }
        Tab { objectName: "toggles"; group: sections; textId: "KVO_Market_44"; tag: "sectionActive" }
        Tab { objectName: "toggles"; group: sections; textId: "KVO_Market_45"; tag: "sectionExpired" }
        Tab { objectName: "toggles"; group: sections; textId: "KVO_Market_46"; tag: "sectionSold" }
        UICooldownButton { objectName: "refreshButton"; textId: "KVO_Market_48" }
    }

    RowLayout {
        id: filters

        anchors { left: screen.content.left; right: screen.content.right; top: header.bottom; topMargin: 10 }
        height: Theme.touch
        spacing: 10

        Paragraph { objectName: "sectionTexts"; textId: "KVO_Market_53"; color: Theme.quiet; maximumLineCount: 2; Layout.fillWidth: true }
        Paragraph { objectName: "sectionTexts"; textId: "KVO_Market_54"; color: Theme.quiet; maximumLineCount: 2; Layout.fillWidth: true; visible: false }
        Paragraph { objectName: "sectionTexts"; textId: "KVO_Market_55"; color: Theme.quiet; maximumLineCount: 2; Layout.fillWidth: true; visible: false }
        Paragraph { objectName: "sectionTexts"; textId: "KVO_Market_56"; color: Theme.quiet; maximumLineCount: 2; Layout.fillWidth: true; visible: false }

        RowLayout {
            objectName: "m_PositionTogglesContainer"
            spacing: 8

            ToggleGroup { id: positions }
            component PositionChip: Chip {
                property alias count: badgeCount.objectName
                property alias badge: badgeDot.objectName
                objectName: "m_PositionToggles"
                group: positions
                trailingRoom: 30

                Rectangle {
                    id: badgeDot

                    anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    width: 26; height: 22; radius: 11
                    color: Theme.sky
                    visible: false
                    Figure { id: badgeCount; anchors.centerIn: parent; size: 14 }
                }
            }
            PositionChip { textId: "KVO_C_Loc_27001"; badge: "m_PositionNotificationObjects"; count: "m_PositionNotificationCount" }
            PositionChip { textId: "KVO_C_Loc_9716"; badge: "m_PositionNotificationObjects"; count: "m_PositionNotificationCount" }
            PositionChip { textId: "KVO_C_Loc_9717"; badge: "m_PositionNotificationObjects"; count: "m_PositionNotificationCount" }
            PositionChip { textId: "KVO_C_Loc_27002"; badge: "m_PositionNotificationObjects"; count: "m_PositionNotificationCount" }
            CheckBox { objectName: "m_SelectAllToggle"; textId: "KVO_Market_50"; tag: "selectAll" }
        }
    }

    Panel {
        id: list

        anchors { left: screen.content.left; right: screen.content.right; top: filters.bottom; topMargin: 10; bottom: footer.top; bottomMargin: 10 }

        // The columns' names over the rows.
        RowLayout {
            id: columns

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap; topMargin: 10 }
            height: 22
            spacing: 8

            Caption { objectName: "m_PlayerToggleHeaderText"; size: 14; color: Theme.quiet; visible: minimum.visible; Layout.preferredWidth: 150 }
            Item { Layout.fillWidth: true }
            Caption { id: minimum; objectName: "minPriceContainers"; textId: "KVO_Market_51"; size: 14; color: Theme.quiet }
            Caption { objectName: "priceContainers"; textId: "KVO_Market_8"; size: 14; color: Theme.quiet; visible: false }
            Caption { objectName: "timeContainers"; textId: "KVO_Market_52"; size: 14; color: Theme.quiet; visible: false }
            Item { Layout.preferredWidth: 214 }
        }
        Item { objectName: "upgradeContainers"; visible: false }

        ScrollView {
            anchors { left: parent.left; right: parent.right; top: columns.bottom; bottom: parent.bottom; margins: Theme.gap; topMargin: 6 }

            Column {
                objectName: "m_PlayerGrid"
                width: parent ? parent.width : 0
                spacing: 8

                Template { UITransferStatusScreenEntry { width: parent ? parent.width : 1100 } }
            }
        }

        Column {
            objectName: "emptyContainers"
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, 520)
            spacing: 10
            visible: false

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "inventory_2"; size: 44; color: Theme.quiet }
            Heading { width: parent.width; textId: "KVO_Market_47"; size: 24; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight }
        }
    }

    RowLayout {
        id: footer

        anchors { left: screen.content.left; right: screen.content.right; bottom: screen.content.bottom }
        height: 60
        spacing: Theme.gap

        // The cards ticked to be sold together.
        RowLayout {
            objectName: "m_PlayerToggleContainer"
            visible: false
            spacing: Theme.gap

            Figure { objectName: "m_PlayersSelectedText"; size: 26; color: Theme.gold }
            Label { textId: "KVO_Market_49"; color: Theme.quiet }
            Figure { objectName: "m_PlayerToggleActionText"; size: 24; color: Theme.good }
            Button { objectName: "m_PlayerToggleActionButton"; kind: "primary"; icon: "bolt"; textId: "KVO_C_Loc_1305" }
            Button { objectName: "m_PlayerToggleCancelButton"; icon: "close"; textId: "KVO_C_Loc_458" }
        }
        Item { Layout.fillWidth: true }
        RowLayout {
            objectName: "m_PageObject"
            visible: false
            spacing: 10

            Button { objectName: "m_LeftButton"; icon: "chevron_left"; tag: "pagePrevious" }
            Figure { objectName: "m_PageNumberText"; size: 22; Layout.preferredWidth: 70; horizontalAlignment: Text.AlignHCenter }
            Button { objectName: "m_RightButton"; icon: "chevron_right"; tag: "pageNext" }
        }
    }
}
