/*
 * Fills the training, mission, auction and trade challenge cards from the game's managers. Each
 * Setup reads the current figures afresh and writes them into labels and containers, so calling it
 * again is how a card is refreshed. The training card also keeps a copy of the job it shows and
 * runs a countdown on it, whose end calls Setup again and so picks the next job. The mission card
 * instead waits for the game to be ready before it reads anything.
 */
#include "ui/home/HomeScreenWidgets.h"

#include "client/Client.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/NumberPattern.h"
#include "foundation/util/Debug.h"
#include "foundation/util/Enum.h"
#include "game/Game.h"
#include "game/career/MissionManager.h"
#include "game/career/SquadService.h"
#include "game/career/TrainingManager.h"
#include "game/economy/AuctionManager.h"
#include "game/economy/MarketplaceManager.h"
#include "game/economy/TradeChallengeManager.h"
#include "model/cards/PackDatabase.h"
#include "model/cards/RewardItemData.h"
#include "model/databases/Databases.h"
#include "model/design/FeatureToggleDesignData.h"
#include "model/design/TradeChallengeDesignData.h"
#include "platform/device/Device.h"
#include "presentation/graphics/UIColors.h"
#include "ui/controls/Timers.h"
#include "ui/framework/UIManager.h"

namespace ui
{

namespace
{

constexpr TextId kChallengesAvailable = MainText(3040);

game::Game& TheGame()
{
    return game::Game::instance();
}

// Handed to AutoUpdateTimer as the formatter of the countdown's text.
std::string ShortDuration(TimeSpan remaining)
{
    return GameUtility::GetSimpleTimeSpanString(remaining, true);
}

/// The edition whose backing a bundle takes from this reward: a player card's own, or a known pack's.
std::optional<model::Variant> BackingVariantOf(const model::RewardItemData& reward)
{
    // A player reward's item ID is itself read as the name of a variant.
    if (reward.itemType == model::RewardItemType::Player)
        return EnumFromName<model::Variant>(reward.itemID);
    // A pack that the database does not know falls through to the empty result, like a reward of
    // another type.
    if (reward.itemType == model::RewardItemType::Pack)
        if (const auto* pack = model::Databases::instance().packDatabase().GetPack(reward.itemID))
            return pack->GetVariant();
    return std::nullopt;
}

// An index outside the list hides every group.
void ShowOnly(const scene::Many<scene::Node>& groups, int index)
{
    for (int i = 0; i < groups.size(); ++i)
        groups[i].SetActive(i == index);
}

}

// Training

void UIHomeScreenTrainingWidget::Setup()
{
    game::Game& game = TheGame();
    const DateTime now = game.now();
    using State = model::TrainingState;
    const model::TrainingJob* taken = nullptr;
    State takenState = State::None;
    int freeSlots = 0;
    for (const model::TrainingJob& job : game.trainingManager.data().trainingJobs)
    {
        switch (job.State(now))
        {
        case State::Completed:
            if (!taken)
                std::tie(taken, takenState) = std::pair(&job, State::Completed);
            break;
        case State::InProgress:
            // Among running jobs the earliest end wins: with one ending at 14:00 taken, one ending
            // at 12:00 replaces it. A running job never displaces a completed one.
            if (!taken || (takenState == State::InProgress && taken->timeCompleted > job.timeCompleted))
                std::tie(taken, takenState) = std::pair(&job, State::InProgress);
            break;
        case State::None:
            ++freeSlots;
            break;
        default:
            break;
        }
    }
    if (taken)
    {
        // A copy, not a pointer into the manager's list, since ResetTimer and currentJob() read it
        // after this call has returned.
        mCurrentJob = *taken;
        const model::CricketerPtr cricketer = game.team().squadManager.GetCricketer(taken->playerID);
        // The cricketer may no longer be found in the squad; the name is then blank, and the cards
        // are set up with the null pointer.
        playerName.SetText(cricketer ? cricketer->fullName() : std::string());
        for (UISquadCricketerWidget* card : playerData)
            card->Setup(cricketer);
        ResetTimer();
    }
    else
        mCurrentJob.reset();
    // The containers stand in the order of TrainingState. With no job taken the state is None, so
    // that state's container is the one shown.
    for (int i = 0; i < stateContainers.size(); ++i)
        stateContainers[i].SetActive(i == static_cast<int>(takenState));
    available.SetText(std::to_string(freeSlots));
    if (teamFocusData)
        teamFocusData->Setup(game.team().GetFocusNormalised());
}

void UIHomeScreenTrainingWidget::ResetTimer()
{
    // The old countdown is stopped before another starts, or two would write to the same label.
    // Without a current job the handle stays empty and the label keeps its last text.
    mTimer.Stop();
    mTimer = {};
    if (!mCurrentJob)
        return;
    mTimer = GameUtility::AutoUpdateTimer(mCurrentJob->GetTimeTillCompleted(TheGame().now()),
                                          lifetime.Guard([this] { Setup(); }), ShortDuration, timer);
}

// Missions

void UIHomeScreenMissionWidget::Setup()
{
    // Nothing is read before the game is ready. If a game exists, Setup runs again on its ready
    // signal; if none does, the card stays as it is.
    if (!game::Game::isActive() || !TheGame().IsReady())
    {
        if (game::Game::isActive())
            TheGame().OnGameReady.Connect(lifetime, [this] { Setup(); });
        return;
    }
    const game::MissionManager& missions = TheGame().missionManager;
    // Negative counts are shown as 0. With 3 complete and 0 incomplete the card turns to
    // Completed; with 0 and 0 it stays InProgress, as there is nothing to praise.
    const int incomplete = std::max(0, missions.GetIncompleteMissionCount());
    const int complete = std::max(0, missions.GetCompleteMissionCount());
    missionAvailableCount.SetText(std::to_string(incomplete));
    missionCompleteCount.SetText(std::to_string(complete));
    // The word of praise waits until no mission is left in progress; the count of those completed tells of the rest.
    SetState(complete > 0 && incomplete == 0 ? State::Completed : State::InProgress);
}

void UIHomeScreenMissionWidget::SetState(State state)
{
    mState = state;
    ShowOnly(stateContainers, static_cast<int>(state));
}

// Marketplace

void UIHomeScreenAuctionWidget::Setup() const
{
    game::Game& game = TheGame();
    const int onMarket = game.marketplaceManager.GetAllPlayerCount();
    // An empty market leaves the label blank, while the club's own counts below do show a 0.
    marketplaceCount.SetText(onMarket == 0 ? std::string() : GameUtility::ConvertToNumberWithCommas(onMarket));
    const game::AuctionManager::StatusCount own = game.auctionManager.GetStatusCount();
    activeLabel.SetText(std::to_string(own.active));
    expiredLabel.SetText(std::to_string(own.expired));
    soldLabel.SetText(std::to_string(own.sold));
    soldContainer.SetActive(own.sold > 0);
}

// Trade challenges

void UIHomeScreenTradeChallengeWidget::OnCreate()
{
    m_GoToButton.OnClick(lifetime, [this] { OnGoToClicked(); });
}

void UIHomeScreenTradeChallengeWidget::OnGoToClicked()
{
    UIManager::instance().ChangeScreen(game::Screen::Trade_ChallengeSelectScreen);
}

void UIHomeScreenTradeChallengeWidget::Setup() const
{
    game::Game& game = TheGame();
    // Without the toggle data the feature counts as off. The toggle only switches the two groups
    // of objects: the count and the rewards below are filled either way.
    const auto toggles = model::FeatureToggleDesignData::instance();
    const bool isOn = toggles && toggles->IsFeatureActive(model::Features::TradeChallenges);
    for (const scene::Node& shown : m_AvailableObjects)
        shown.SetActive(isOn);
    for (const scene::Node& locked : m_LockedObjects)
        locked.SetActive(!isOn);

    const game::TradeChallengeManager& challenges = game.tradeChallengeManager;
    // Repeatable challenges are taken out of the count: 7 in all with 2 repeatable gives 5.
    const int count = challenges.GetVisibleChallengeCount(model::ChallengeType::Count) -
                      challenges.GetVisibleChallengeCount(model::ChallengeType::Repeatable);
    m_ChallengesAvailableText.SetActive(count > 0);
    if (count > 0)
    {
        m_ChallengesAvailableText.SetText(Localisation::Localise(kChallengesAvailable, {.intValue1 = count}));
    }

    // All entries are hidden first, so that one left from an earlier event does not stay up when
    // there is no design data or fewer rewards come now.
    for (UIRewardItem* entry : m_Rewards)
        entry->SetActive(false);
    const auto design = model::TradeChallengeDesignData::instance();
    if (!design)
        return;
    bool hasBacking = false;
    int shown = 0;
    for (const std::string& id : design->GetActiveEventUpsellReward(game.now()))
    {
        // The index counts the rewards shown, not the ids read, and the fill ends when no entry is
        // left for it.
        UIRewardItem* entry = m_Rewards[shown];
        if (!entry)
            break;
        // An event names a pack by its bare id, which the strict reading takes for a broken currency.
        const std::optional<model::RewardItemData> reward = id.find("Pack") != std::string::npos
                                                                ? model::RewardItemData::ParseTradeChallengePackOnly(id)
                                                                : model::ParseChallengeReward(id);
        // An id that cannot be read uses up no entry: of three ids with a bad second, the first
        // and third fill entries 0 and 1.
        if (!reward)
            continue;
        // The first reward with a variant decides the backing, and later ones leave it alone. If
        // none has one, the sprite stays as it was.
        if (!hasBacking)
            if (const std::optional<model::Variant> variant = BackingVariantOf(*reward))
            {
                m_BundleBacking.SetSprite(presentation::UIColors::instance().GetVariantBacking(*variant));
                hasBacking = true;
            }
        entry->Setup(*reward);
        entry->SetActive(true);
        ++shown;
    }
}

}
