import QtQuick
import QtQuick.Layouts

// The trade challenges: a tab for each type that has some, over one strip of sections that the tabs and a drag move
// along.
GameScreen {
    id: screen

    component SectionTab: Tab {
        property string section

        objectName: "m_NavigationSections"
        tag: "tab" + section
        group: tabs
        visible: false
        Layout.fillHeight: true
        Layout.preferredWidth: 180
        Layout.minimumWidth: 56
    }

    ToggleGroup { id: tabs }

    NightSky {}

    Heading {
        id: title

        anchors { left: screen.content.left; top: screen.content.top }
        height: 36
        textId: "KVO_Home_46"
        size: 30
    }
    HelpButton { dialogBoxName: "UITradeScreenHelpDialogBox"; anchors { left: title.right; leftMargin: Theme.gap; verticalCenter: title.verticalCenter } }
    // In the order of the types, which is that of the sections.
    RowLayout {
        id: header

        anchors { left: screen.content.left; right: screen.content.right; top: title.bottom }
        height: Theme.touch
        spacing: 4

        SectionTab { section: "Repeatables"; icon: "autorenew"; textId: "KVO_TradeSel_1" }
        SectionTab { section: "Dailies"; icon: "today"; textId: "KVO_TradeSel_2" }
        SectionTab { section: "TierChallenges"; icon: "military_tech"; textId: "KVO_TradeSel_3" }
        SectionTab { section: "CareerChallenges"; icon: "workspace_premium"; textId: "KVO_TradeSel_4" }
        SectionTab { section: "TOTWChallenges"; icon: "star"; textId: "KVO_TradeSel_5" }
        SectionTab { section: "LimitedTimeChallenges"; icon: "timer"; textId: "KVO_TradeSel_6" }
        SectionTab { section: "WeeklyChallenges"; icon: "date_range"; textId: "KVO_TradeSel_7" }
        Item { Layout.fillWidth: true }
    }

    ScrollView {
        id: strip

        objectName: "m_Scroll"
        anchors { left: screen.content.left; right: screen.content.right; top: header.bottom; bottom: screen.content.bottom; topMargin: 12 }
        horizontal: true

        Row {
            objectName: "m_ScrollContent"
            height: strip.height
            spacing: Theme.margin * 2

            UITradeChallengeCategorySection { objectName: "m_ChallengeSections"; tag: "sectionRepeatable"; entryHeight: 344; Template { UITradeChallengeGridEntry {} } }
            UITradeChallengeCategorySection { objectName: "m_ChallengeSections"; tag: "sectionDailyPTC"; Template { UITradeChallengeFullEntry {} } }
            UITradeChallengeCategorySection { objectName: "m_ChallengeSections"; tag: "sectionTier"; Template { UITradeChallengeBranchParentEntry {} } }
            UITradeChallengeCategorySection { objectName: "m_ChallengeSections"; tag: "sectionCareer"; Template { UITradeChallengeBranchParentEntry {} } }
            UITradeChallengeCategorySection { objectName: "m_ChallengeSections"; tag: "sectionTOTWSpecial"; Template { UITradeChallengeFullEntry {} } }
            UITradeChallengeCategorySection { objectName: "m_ChallengeSections"; tag: "sectionLimitedTime"; Template { UITradeChallengeFullEntry {} } }
            UITradeChallengeCategorySection { objectName: "m_ChallengeSections"; tag: "sectionWeeklyPTC"; Template { UITradeChallengeFullEntry {} } }
        }
    }

    // When no type has a challenge to show.
    Panel {
        objectName: "m_NoChallengesContainer"
        anchors.centerIn: screen.content
        width: 480
        height: 180
        visible: false

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 10
            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "swap_horiz"; size: 44; color: Theme.quiet }
            Paragraph { width: parent.width; textId: "KVO_TradeSel_13"; size: 17; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter }
        }
    }

    UITrade_ChallengeSelectDialogBox {
        objectName: "m_BranchSelectDialog"
        anchors.fill: parent
        visible: false
    }
}
