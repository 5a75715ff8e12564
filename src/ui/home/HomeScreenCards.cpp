/*
 * Fills several cards of the home screen: the competitions button, career XP, the warnings before
 * a match and the tutorial's series. The cards draw on the game's managers, the databases and the
 * design data when they are set up, then switch on the containers that fit what they found. The
 * competitions button keeps the record it chose on entry, and its clock and its press both work
 * from that. Claiming XP is left to a callback from the card's owner, while a warning row opens
 * the screen for its warning by itself.
 */
#include "ui/home/HomeScreenCards.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/Parsing.h"
#include "game/Game.h"
#include "game/career/CareerXPManager.h"
#include "game/career/LeagueManager.h"
#include "game/career/NotificationsManager.h"
#include "game/ports/ScreenRequests.h"
#include "model/competitions/CupUserData.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/design/DesignData.h"
#include "model/save/CareerXPUserData.h"
#include "model/team/Team.h"
#include "model/text/Icons.h"
#include "platform/core/FrameLoop.h"
#include "ui/controls/Timers.h"
#include "ui/framework/UIManager.h"

#include <fmt/format.h>

namespace ui
{

namespace
{

using model::Competition;

game::Game& TheGame()
{
    return game::Game::instance();
}

const std::string& UserID()
{
    return TheGame().team().playfabID;
}

// An index outside the groups hides them all. Callers pass enum values as the index, so the groups
// must stand in the order of the enum: with value 1, the second group shows.
void ShowOnly(const scene::Many<scene::Node>& groups, int index)
{
    for (int i = 0; i < groups.size(); ++i)
        groups[i].SetActive(i == index);
}

// Competition::Count stands for none and gives null without asking the manager, so callers must be
// ready for null.
const model::CareerCupData* CupOf(Competition competition)
{
    return competition == Competition::Count ? nullptr : TheGame().leagueManager.GetCompetition(competition);
}

}

// The cup

void UIHomeScreenCompetitionsButton::OnCreate()
{
    // The clock advances just while the upcoming container is visible. At 0.25 seconds a frame,
    // four frames bring the timer to 1 and the fifth updates the label and starts again from 0.
    EveryFrame([this] {
        if (!upcomingContainer.activeInHierarchy())
            return;
        if (mRefreshTimer < 1)
            mRefreshTimer += FrameLoop::instance().frame().deltaTime;
        else
        {
            mRefreshTimer = 0;
            UpdateTime();
        }
    });
}

void UIHomeScreenCompetitionsButton::OnStart()
{
    tournamentsButton.OnClick(lifetime, [this] { OnTournamentsButton(); });
}

void UIHomeScreenCompetitionsButton::OnEnter()
{
    game::LeagueManager& league = TheGame().leagueManager;
    // Looks in order for results not yet seen, for a competition with results, and for the next
    // match. Count from one lookup leads on to the next, and the claim flag stays set just when
    // the second one finds something.
    Competition competition = league.GetUnseenResultsCompetition();
    bool claim = false;
    if (competition == Competition::Count)
    {
        competition = league.GetCompetitionWithResults();
        claim = true;
        if (competition == Competition::Count)
        {
            competition = league.GetNextMatchCompetition();
            claim = false;
        }
    }
    if (competitionsData)
        competitionsData->Setup(competition);
    mCompetitionData = CupOf(competition);
    const DateTime now = TheGame().now();
    const bool unseen = mCompetitionData && mCompetitionData->GetUnseenMatchResults(UserID()).has_value();
    const bool today = mCompetitionData && mCompetitionData->IsNextFixtureToday(UserID(), now);
    // Exactly one of these four shows. A claim beats unseen results, those beat a fixture today,
    // and the upcoming container takes what is left, including the case of no record at all.
    claimContainer.SetActive(claim);
    playNowContainer.SetActive(today && !claim && !unseen);
    upcomingContainer.SetActive(!today && !unseen && !claim);
    viewResultsContainer.SetActive(unseen && !claim);
    nextMatchContainer.SetActive(mCompetitionData != nullptr);
    noCompetitionContainer.SetActive(!mCompetitionData);
    // Called at once, as the frame clock would otherwise leave the old date and countdown up for
    // about a second.
    if (!today)
        UpdateTime();
}

void UIHomeScreenCompetitionsButton::UpdateTime()
{
    if (!mCompetitionData)
        return;
    const std::optional<model::MatchData> next = mCompetitionData->GetNextPlayerMatchData(UserID());
    if (!next)
        return;
    const DateTime now = TheGame().now();
    TimeSpan span = mCompetitionData->GetTimeSpanToMatchEnd(next, UserID(), now);
    if (span < TimeSpan{})
        span = -span;
    // The date comes from adding the span to the present: at 22:00 on 4 March, a span of five
    // hours lands on the next day and reads 05/03, the day first.
    const std::chrono::year_month_day day = DateOf(now + span);
    nextMatchDateLabel.SetText(
        fmt::format("{:02}/{:02}", static_cast<unsigned>(day.day()), static_cast<unsigned>(day.month())));
    // This method runs about once a second while the container shows, so the old timer is stopped
    // first and two timers never write to the same label.
    mTimer.Stop();
    mTimer = GameUtility::AutoUpdateTimer(
        span, {}, [](TimeSpan remaining) { return GameUtility::GetSimpleTimeSpanString(remaining, false); },
        nextMatchTimerLabel);
}

void UIHomeScreenCompetitionsButton::OnTournamentsButton()
{
    // Entry may have found no record, so the lookup is tried again, this time without the step for
    // claims. What it finds is kept for later presses.
    if (!mCompetitionData)
    {
        const game::LeagueManager& league = TheGame().leagueManager;
        Competition competition = league.GetUnseenResultsCompetition();
        if (competition == Competition::Count)
            competition = league.GetNextMatchCompetition();
        mCompetitionData = CupOf(competition);
    }
    // Without a record the card still stands for the cup, and the strip opens at its page.
    const Competition target = mCompetitionData ? mCompetitionData->GetCompetition() : Competition::Cup;
    UIManager::instance().Open(game::ScrollToCompetition{target});
}

void UIHomeScreenCompetitionsButton::SetupLeagues()
{
    const model::LeagueUserData* league = TheGame().leagueManager.leagueUserData();
    if (!league || !league->careerLeagueData)
        return;
    for (UILeagueData* card : leagueData)
        card->Setup(league->careerLeagueData->leagueID);
}

// Career XP

void UIHomeScreenXPWidget::OnCreate()
{
    // The callback is empty until Setup has stored one. Reading it at the press lets a later Setup
    // replace it without adding a second listener.
    claimButton.OnClick(lifetime, [this] {
        if (OnClaim)
            OnClaim();
    });
}

void UIHomeScreenXPWidget::Setup(std::function<void()> onClaim)
{
    game::CareerXPManager& career = TheGame().careerXPManager;
    if (career.IsMaxLevel())
        return;
    const model::CareerXPUserData& record = career.careerXPUserData();
    const model::CareerXPDatabaseEntry* level = model::Databases::instance().careerXPDatabase().GetEntry(record.tierID);
    if (!level)
        return;
    progressValue.SetText(fmt::format("{}{}", "<sprite=2>", record.currentLevelXP));
    progressTargetValue.SetText(fmt::format("/{}", level->levelXP));
    // With 150 of 200 the card is in progress and the slider goes to 0.75. With 250 of 200 it is
    // full, and the ratio of 1.25 is capped at 1. A level that asks for 0 XP counts as full and
    // skips the division.
    const bool full = record.currentLevelXP >= level->levelXP;
    claimButton.SetInteractable(full);
    const float target = level->levelXP > 0 ? static_cast<float>(record.currentLevelXP) / level->levelXP : 1;
    // Starts from the slider's present value, so a refresh moves the bar on from where it stands.
    GameUtility::LerpSlider(EasingUtility::Easing::Linear, progressSlider.normalizedValue(), std::min(target, 1.0f),
                            progressSlider, 1);
    OnClaim = std::move(onClaim);
    mState = full ? State::Claim : State::InProgress;
    ShowOnly(stateContainers, static_cast<int>(mState));
}

// Warnings before a match

void UIHomeScreenMatchPreparationEntry::OnCreate()
{
    button.OnClick(lifetime, [this] { OnButtonClick(); });
}

void UIHomeScreenMatchPreparationEntry::Setup(model::Notification warning)
{
    mWarning = warning;
    // The list hides its rows before it fills them again, so a reused row has to be shown here.
    SetActive(true);
    const std::optional<TextId> text = TextOf(warning);
    warningText.SetText("• " + (text ? Localisation::Localise(*text) : EnumName(warning)));
    // A warning that no screen mends has no way to go.
    button.SetActive(PageOf(warning).has_value());
}

// A warning without a case here is listed under its enum name, so a new warning needs an entry
// both here and in PageOf.
std::optional<TextId> UIHomeScreenMatchPreparationEntry::TextOf(model::Notification warning)
{
    using enum model::Notification;
    switch (warning)
    {
    case FootballerMatchSelectableCritical:
        return MainText(7531);
    case LowFitness:
        return MainText(7532);
    case StrategyReminder:
        return MainText(7533);
    case CaptainReminder:
        return MainText(7534);
    case LowCohesion:
        return MainText(7535);
    case NormalPlayUpgradeAvailable:
        return MainText(7536);
    case PowerPlayUpgradeAvailable:
        return MainText(7537);
    case FormationUpgradeAvailable:
        return MainText(7538);
    case WickedKeeperUpgradeAvailable:
        return MainText(7539);
    case BatterUpgradeAvailable:
        return MainText(7540);
    case BowlerUpgradeAvailable:
        return MainText(7541);
    case AllRounderUpgradeAvailable:
        return MainText(7542);
    default:
        return std::nullopt;
    }
}

// Several warnings share a screen: low cohesion and a formation upgrade both lead to fielding.
// Without a case here the row's button is hidden.
std::optional<game::Screen> UIHomeScreenMatchPreparationEntry::PageOf(model::Notification warning)
{
    using enum model::Notification;
    using game::Screen;
    switch (warning)
    {
    case LowFitness:
        return Screen::FitnessScreen;
    case StrategyReminder:
        return Screen::TacticsSelectionScreen;
    case LowCohesion:
    case NormalPlayUpgradeAvailable:
    case PowerPlayUpgradeAvailable:
    case FormationUpgradeAvailable:
        return Screen::FieldingSelectionScreen;
    case CaptainReminder:
        return Screen::SetCaptainScreen;
    case FootballerMatchSelectableCritical:
    case WickedKeeperUpgradeAvailable:
    case BatterUpgradeAvailable:
    case BowlerUpgradeAvailable:
    case AllRounderUpgradeAvailable:
        return Screen::SquadScreen;
    default:
        return std::nullopt;
    }
}

void UIHomeScreenMatchPreparationEntry::OnButtonClick() const
{
    const std::optional<game::Screen> page = PageOf(mWarning);
    if (!page)
        return;
    if (*page == game::Screen::TacticsSelectionScreen)
        // The tactics screen stays loaded with the front end and would show the side it showed last.
        UIManager::instance().Open(game::TacticsOfSide{model::PlayerOrder::Batting});
    else
        UIManager::instance().ChangeScreen(*page);
}

void UIHomeScreenMatchPreparationWidget::Setup(const std::vector<model::Notification>& warnings)
{
    // Hiding all the rows first means that a list shorter than the last one leaves no old warnings
    // behind. The card then starts as having none, and the first warning with a badge turns it
    // over. Rows appear in the order of the list passed in.
    gridlist.HideAllEntries();
    noWarningState.SetActive(true);
    warningState.SetActive(false);
    const game::NotificationsManager& badges = TheGame().notificationsManager;
    for (const model::Notification warning : warnings)
    {
        if (!badges.HasNotification(warning))
            continue;
        warningState.SetActive(true);
        noWarningState.SetActive(false);
        if (UIHomeScreenMatchPreparationEntry* row = gridlist.GetOrCreateNextItem())
            row->Setup(warning);
    }
}

// The tutorial's series

void UIHomeScreenTutorialReward::OnCreate()
{
    // A claim on the card has nothing to do, and a button that does nothing is not shown.
    claimButton.SetActive(false);
}

void UIHomeScreenTutorialReward::Setup(int index)
{
    // Kept before the range check, because SetState(int) compares against it later.
    mIndex = index;
    const auto design = model::DesignData::instance();
    if (!design || index < 0 || index >= static_cast<int>(design->tutorial_matchRewards.size()))
        return;
    const model::TutorialSeriesMatchReward& reward = design->tutorial_matchRewards[index];
    ShowOnly(rewardIcons, static_cast<int>(reward.rewardType));
    std::string amount;
    using model::FreeRewardType;
    if (reward.rewardType == FreeRewardType::SC || reward.rewardType == FreeRewardType::HC)
    {
        const model::Currency currency =
            reward.rewardType == FreeRewardType::SC ? model::Currency::Money : model::Currency::Influence;
        // An amount that does not read whole is not shown as some other amount.
        if (const std::optional<int> figure = TryParseInt(reward.identifier))
            amount = GameUtility::GetAutoScaledCurrencyString(*figure, GameUtility::CurrencyMode::Full, currency, true,
                                                              true);
    }
    else if (reward.rewardType == FreeRewardType::Pack)
        amount = "x1";
    // Other types write the amount even when it is empty, which clears what the labels held
    // before; a Player reward leaves them untouched.
    if (reward.rewardType != FreeRewardType::Player)
        for (const scene::Label& label : amountTexts)
            label.SetText(amount);
    // The card is locked until SetState(int) places it against the rewards already collected.
    SetState(State::Locked);
}

void UIHomeScreenTutorialReward::SetState(State state)
{
    mState = state;
    ShowOnly(stateContainers, static_cast<int>(state));
}

void UIHomeScreenTutorialReward::SetState(int collectedIndex)
{
    // With a collected index of 1, cards 0 and 1 are collected, card 2 is next and card 3 is
    // locked. With -1 nothing is collected and card 0 is next.
    SetState(mIndex <= collectedIndex ? State::Collected : mIndex == collectedIndex + 1 ? State::Next : State::Locked);
}

void UIHomeScreenTutorialFixture::Setup(const std::optional<model::MatchData>& fixture)
{
    inProgressContainer.SetActive(fixture.has_value());
    completedContainer.SetActive(!fixture);
    if (!fixture)
        return;
    SetActive(true);
    if (teamData.size() >= 2)
    {
        // The pairs hold references into the fixture, which outlives the loop. A side whose string
        // is empty is set up and then hidden.
        const std::pair<const std::string&, bool> sides[] = {{fixture->x, true}, {fixture->y, false}};
        for (int i = 0; i < 2; ++i)
        {
            teamData[i]->Setup(sides[i].first, sides[i].second);
            teamData[i]->SetActive(!sides[i].first.empty());
        }
    }
    const auto design = model::DesignData::instance();
    const int rounds = design ? static_cast<int>(design->tutorial_matchRewards.size()) : 0;
    // Counts from one for the player: a stored 0 with five rewards gives the figures 1 and 5.
    // Without design data the second figure is 0.
    roundLabel.SetText(GameUtility::LabelText::Fraction(fixture->r + 1, rounds));
}

}
