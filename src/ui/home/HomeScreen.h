#pragma once

#include "game/ports/ScreenRequests.h"
#include "ui/framework/UIScreen.h"
#include "ui/framework/navigation/sections/UINavSectionController.h"
#include "ui/home/HomeScreenCards.h"
#include "ui/home/HomeScreenWidgets.h"
#include "ui/home/UIHomeScreenLeagueWidget.h"
#include "ui/widgets/HomeCompetitionWidgets.h"
#include "ui/widgets/UIHomeScreenFieldingWidget.h"
#include "ui/widgets/UILeaderBoardEntry.h"
#include "ui/widgets/UILeagueData.h"
#include "ui/widgets/UITacticSummary.h"
#include "ui/widgets/UITeamData.h"

namespace contract
{
struct GDPR_DeletionUserData;
}

namespace ui
{

/// The front end's main screen: five pages of cards about the club, its league, its players and its standing. Every
/// entry brings the cards up to date and offers the start-up dialogs, one after another.
class HomeScreen : public UIScreen
{
public:
    using Requests = std::tuple<game::RefreshNextMatch, game::HomePage>;
    using UIScreen::UIScreen;

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    /// Shows the first start-up dialog that has something to show, or else tells the tutorial that home is up. Each
    /// of those dialogs calls it again when it closes on this screen.
    void TryTriggerNextDialogBox();
    void ContinueStartUpDialogs() override { TryTriggerNextDialogBox(); }
    /// The news dialog lets the tutorial's introduction show once it has closed.
    void PopupTutorialIntro();
    /// The match-preparation record is parsed again; there is nothing on home that shows it yet.
    void OnRequest(const game::RefreshNextMatch&) {}
    /// The page to turn to once home is entered.
    void OnRequest(const game::HomePage& request)
    {
        mRequestedSection = EnumFromName<UINavSectionType>(request.section);
    }

    void SetupTraining();
    void SetupMission();
    void SetupAuction();
    void SetupTradeChallenges();
    void SetupQuickmatch();

    /// The whole days to a pending deletion, halves to even.
    static int DaysUntil(DateTime now, int64_t deletionTicks);

private:
    /// Puts an urgent article that has not been read before the player.
    bool TryShowUrgentNews();
    void OnCreate() override;
    void ShowPendingDeletionNotice();
    void OnCancelDelete();
    void OnDeleteCanceled(const contract::GDPR_DeletionUserData& result);
    void OnLeagueTableButton();
    void SetupCards();
    void SetupRanks();
    void SetupXP();
    void SetupCup();
    void SetBlocksInteractable();
    /// Home on its first entry, the requested page when one was asked for, else the page it showed last.
    void TurnToPage();

    scene::One<UINavSectionController> m_NavSectionController{this, "m_NavSectionController"};
    scene::One<UIHomeScreenLeagueWidget> leagueWidget{this, "leagueWidget"};
    scene::Node m_LeagueCanvasGroup{this, "m_LeagueCanvasGroup"};
    scene::Many<UITeamData> playerTeam{this, "playerTeam"};
    scene::Node injuredPlayersContainer{this, "injuredPlayersContainer"};
    scene::Button m_BattingTacticsButton{this, "m_BattingTacticsButton"};
    scene::Button m_BowlingTacticsButton{this, "m_BowlingTacticsButton"};
    scene::One<UITacticSaveInfoWidget> m_BattingTacticSaveInfoWidget{this, "m_BattingTacticSaveInfoWidget"};
    scene::One<UITacticSaveInfoWidget> m_BowlingTacticSaveInfoWidget{this, "m_BowlingTacticSaveInfoWidget"};
    scene::One<UIHomeScreenFieldingWidget> fieldingWidget{this, "fieldingWidget"};
    scene::Button quickmatchButton{this, "quickmatchButton"};
    /// Where the weekly quick-match reward stands.
    scene::One<UIQuickMatchRewardWidget> quickmatchRewardWidget{this, "quickmatchRewardWidget"};
    scene::Many<scene::Node> quickMatchEnergyAvailable{this, "quickMatchEnergyAvailable"};
    scene::Node m_QuickMatchCanvasGroup{this, "m_QuickMatchCanvasGroup"};
    scene::One<UIHomeScreenLeagueProgressWidget> leagueProgressWidget{this, "leagueProgressWidget"};
    scene::Many<scene::Button> leagueTableButtons{this, "leagueTableButtons"};
    /// Where the league tier cards stand.
    scene::Many<UILeagueData> leagueData{this, "leagueData"};
    scene::Node m_LeagueRanksCanvasGroup{this, "m_LeagueRanksCanvasGroup"};
    scene::One<UIHomeScreenTrainingWidget> trainingWidget{this, "trainingWidget"};
    scene::One<UIHomeScreenFitnessWidget> fitnessWidget{this, "fitnessWidget"};
    scene::One<UIHomeScreenMissionWidget> missionWidget{this, "missionWidget"};
    scene::Node tutorialIntro{this, "tutorialIntro"};
    scene::One<UIHomeScreenAuctionWidget> auctionWidget{this, "auctionWidget"};
    scene::One<UIHomeScreenTradeChallengeWidget> m_TradeChallengeWidget{this, "m_TradeChallengeWidget"};
    scene::One<UIHomeScreenXPWidget> xpWidget{this, "xpWidget"};
    scene::One<UIHomeScreenCompetitionsButton> competitionsButton{this, "competitionsButton"};
    scene::One<UIHomeScreenMatchPreparationWidget> matchPreparationWidget{this, "matchPreparationWidget"};
    scene::One<UILeaderBoardEntry> xpRank{this, "xpRank"};
    scene::One<UILeaderBoardEntry> ovrRank{this, "ovrRank"};
    std::optional<UINavSectionType> mRequestedSection;
};

}
