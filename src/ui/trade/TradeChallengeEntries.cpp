/*
 * Fills the trade challenge list from the challenge data and the user's records, and routes the
 * taps on it. A category section gets the challenges of one type from the manager, orders them and
 * calls Setup on pooled entries. Setup stores the challenge and works out one State from time,
 * criteria, claims and progress; the state objects, the timer and the tap handlers then go by that
 * stored state. It is worked out again only when Setup runs again, which the countdown also causes
 * when it ends. Subclasses run the base Setup first, then add pack colours or a reward.
 */
#include "ui/trade/TradeChallengeEntries.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/economy/TradeChallengeManager.h"
#include "model/databases/Databases.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/design/TradeChallengeDesignData.h"
#include "presentation/graphics/UIColors.h"
#include "ui/controls/Timers.h"
#include "ui/framework/UIManager.h"
#include "ui/trade/TradeRequests.h"
#include "ui/trade/Trade_ChallengeSelectScreen.h"

namespace ui
{

namespace
{

using model::ChallengeType;
using State = UITradeChallengeEntry::State;

game::Game& TheGame()
{
    return game::Game::instance();
}

constexpr TextId TradeSelectText(int number)
{
    return {"KVO_TradeSel_", number};
}

const model::BranchedTradeChallengeEntry* AsBranched(const model::TradeChallengeEntry* entry)
{
    return dynamic_cast<const model::BranchedTradeChallengeEntry*>(entry);
}

// Null when the challenge has no reward or pays something other than a pack, so callers can use it
// as a test for a pack challenge.
const model::PackDatabaseEntry* RewardPack(const model::TradeChallengeEntry& challenge)
{
    const std::optional<model::RewardItemData> reward = TheGame().tradeChallengeManager.GetReward(challenge.id);
    if (!reward || reward->itemType != model::RewardItemType::Pack)
        return nullptr;
    return model::Databases::instance().packDatabase().GetPack(reward->itemID);
}

// Null when there is no UIManager or when another screen is current, so every use has to test the
// result.
Trade_ChallengeSelectScreen* SelectScreen()
{
    return UIManager::exists() ? dynamic_cast<Trade_ChallengeSelectScreen*>(UIManager::instance().currentScreen())
                               : nullptr;
}

}

// A null entry fails the test and lands among the claimed ones at the end. The partition is
// stable: with A claimed, B open, C claimed and D open, the result is B, D, A, C.
template <class Entry>
void UnclaimedFirst(std::vector<const Entry*>& entries)
{
    const model::CriteriaContext context = TheGame().criteriaContext();
    std::ranges::stable_partition(entries, [&](const Entry* entry) { return entry && !entry->Claimed(context); });
}

// The template's body is in this source file, so other files can link only to the versions
// instantiated here. A further entry type needs its own line.
template void UnclaimedFirst(std::vector<const model::TradeChallengeEntry*>&);
template void UnclaimedFirst(std::vector<const model::BranchedTradeChallengeEntry*>&);

std::string ChallengeTypeName(ChallengeType type)
{
    // The names follow the order of the types, from 1.
    return Localisation::Localise(TradeSelectText(1 + static_cast<int>(type)));
}

// The entry

void UITradeChallengeEntry::OnCreate()
{
    m_OpenChallengeButton.OnClick(lifetime, [this] { OnOpenChallengeButtonClicked(); });
}

void UITradeChallengeEntry::Setup(const model::TradeChallengeEntry* challenge)
{
    if (!challenge)
        return;
    game::TradeChallengeManager& challenges = TheGame().tradeChallengeManager;
    m_ChallengeEntry = challenge;
    // Validation comes before WorkOutState, which reads the same progress to tell Start from
    // Progress.
    challenges.Validate(challenges.GetTradeChallengeProgress(challenge->id));

    m_ChallengeTitle.SetText(challenge->GetTitle());
    const std::string description = challenge->GetDescription();
    m_ChallengeDescription.SetText(description);
    m_ChallengeDescription.SetActive(!description.empty());
    SetActive(true);

    // Both branch flags have to be set before WorkOutState, which takes a different path for a
    // parent, and before the button test below.
    const model::BranchedTradeChallengeEntry* branched = AsBranched(challenge);
    m_IsBranchedMission = branched != nullptr;
    m_IsBranchParent = branched && branched->IsParent();

    m_State = WorkOutState();
    // The layout's state objects must follow the order of State. Claimed has the value 3, for
    // example, so the object at index 3 is shown and the others are hidden.
    for (int index = 0; index < m_StateObjects.size(); ++index)
        m_StateObjects[index].SetActive(index == static_cast<int>(m_State));
    // A tap that would do nothing has no button to take it.
    const bool opens = m_IsBranchParent
                           ? !(challenge->challengeType == ChallengeType::LimitedTime && m_State == State::Locked)
                           : m_State != State::Locked && m_State != State::Claimed;
    m_OpenChallengeButton.SetActive(opens);

    SetupTimer();
    SetupBranchProgress(branched);
}

// The order of the tests decides the result. Locked comes first, so a claimed challenge whose time
// range has passed shows as Locked, not Claimed. Claimed comes before the branch test, so a parent
// already claimed cannot return to BranchedReadyToClaim.
State UITradeChallengeEntry::WorkOutState() const
{
    game::Game& game = TheGame();
    const model::CriteriaContext context = game.criteriaContext();
    const model::TradeChallengeEntry& challenge = *m_ChallengeEntry;
    if (!challenge.WithinTimeRange(game.now()) || !challenge.Unlocked(context))
        return State::Locked;
    if (game.tradeChallengeManager.IsChallengeClaimed(challenge.id))
        return State::Claimed;
    if (m_IsBranchParent)
        return challenge.EvaluateChallenge(context) ? State::BranchedReadyToClaim : State::BranchedProgress;
    const model::TradeChallengeProgress& progress = game.tradeChallengeManager.GetTradeChallengeProgress(challenge.id);
    // A challenge counts as begun once its progress holds at least one player; until then it shows
    // Start.
    return progress.tradingPlayers.empty() ? State::Start : State::Progress;
}

void UITradeChallengeEntry::SetupTimer()
{
    const model::TradeChallengeEntry& challenge = *m_ChallengeEntry;
    // Daily and weekly challenges get a timer even without a time window of their own, since they
    // can count to the shared refresh times.
    const bool isDailyOrWeekly =
        challenge.challengeType == ChallengeType::DailyPTC || challenge.challengeType == ChallengeType::WeeklyPTC;
    const bool hasTimer = challenge.HasTimeWindow() || isDailyOrWeekly;
    m_TimerContainer.SetActive(hasTimer);
    if (!hasTimer)
        return;

    const DateTime now = TheGame().now();
    // Both lookups may come back empty: the challenge may belong to no timed event, or the event
    // may hold no time for it. The event's dates are used only when both are present.
    const auto design = model::TradeChallengeDesignData::instance();
    const std::optional<model::TradeChallengeEvent> event =
        design ? design->GetTimedEventData(challenge.id) : std::nullopt;
    const std::optional<model::TradeChallengeSubEvent> time =
        event ? event->GetChallengeTime(challenge.id) : std::nullopt;
    // m_State must be current here, so Setup calls this after WorkOutState. A locked challenge
    // with an event time counts to its start rather than its end.
    if (event && time && m_State == State::Locked)
    {
        const DateTime start = time->GetStartDate(event->startDateUTC);
        if (start > now)
        {
            m_StartsInText.SetActive(true);
            m_EndsInText.SetActive(false);
            RefreshTimer(start);
        }
        return;
    }

    m_StartsInText.SetActive(false);
    m_EndsInText.SetActive(true);
    const auto refresh = model::TimeGlobalData::instance();
    // For daily and weekly challenges the refresh time takes precedence over an event's end date,
    // which serves as the fallback when the refresh data is absent.
    if (challenge.challengeType == ChallengeType::DailyPTC && refresh)
        RefreshTimer(FromTicks(refresh->dailyRefreshTimeUTC));
    else if (challenge.challengeType == ChallengeType::WeeklyPTC && refresh)
        RefreshTimer(FromTicks(refresh->weeklyRefreshTimeUTC));
    else if (event && time)
        RefreshTimer(time->GetEndDate(event->endDateUTC));
}

// The target is a point in time, not a duration. The old countdown is stopped and its handle
// cleared before a new one starts, so two countdowns do not write to the same label.
void UITradeChallengeEntry::RefreshTimer(DateTime target)
{
    if (node.activeSelf() && mCountdown.IsRunning())
        mCountdown.Stop();
    mCountdown = {};
    const TimeSpan remaining = target - TheGame().now();
    // A time that has passed already would set the entry up again every second, and never show a count.
    if (remaining <= TimeSpan::zero())
    {
        m_TimerText.SetText(GameUtility::GetSimpleTimeSpanString(TimeSpan::zero(), true));
        return;
    }
    // At the end of the count the entry sets itself up again, so a challenge that was waiting for
    // its start can open and begin counting to its end. The handle is cleared first, because Setup
    // may store a new countdown in it. Setup is virtual, so a tile or a full entry renews its own
    // parts as well.
    mCountdown = GameUtility::AutoUpdateTimer(
        remaining, lifetime.Guard([this] {
            mCountdown = {};
            Setup(m_ChallengeEntry);
        }),
        [](TimeSpan span) { return GameUtility::GetSimpleTimeSpanString(span, true); }, m_TimerText);
}

void UITradeChallengeEntry::SetupBranchProgress(const model::BranchedTradeChallengeEntry* challenge)
{
    if (!challenge || !challenge->IsParent())
        return;
    const model::TradeChallengeUserData& record = TheGame().tradeChallengeManager.data();
    const int total = static_cast<int>(challenge->branches.size());
    // The count goes over the parent's own branch ids, so claims of unrelated challenges do not
    // affect it.
    const int claimed = static_cast<int>(
        std::ranges::count_if(challenge->branches, [&](int id) { return record.ClaimedChallenge(id); }));
    m_InProgressCompletedFractionText.SetText(GameUtility::LabelText::Fraction(claimed, total));
    // The casts keep the division from being done in whole numbers, which would leave the slider
    // at 0 until the last claim. With 1 of 4 branches claimed it stands at 0.25.
    m_InProgressCompletedSlider.SetNormalizedValue(static_cast<float>(claimed) / static_cast<float>(total));
}

void UITradeChallengeEntry::OnExit()
{
    if (node.activeSelf() && mCountdown.IsRunning())
    {
        mCountdown.Stop();
        mCountdown = {};
    }
}

std::string UITradeChallengeEntry::GetPackRewardDropText() const
{
    if (!m_ChallengeEntry)
        return {};
    const std::optional<model::RewardItemData> reward = TheGame().tradeChallengeManager.GetReward(m_ChallengeEntry->id);
    if (!reward || reward->itemType != model::RewardItemType::Pack)
        return {};
    return model::PackDatabase::GetPackDropRateText(reward->itemID);
}

// The conditions of Setup are tested again because this method is public and can be called without
// the button. A parent is refused only when it is both LimitedTime and Locked, so a claimed parent
// still opens its popup; any other challenge must be neither Locked nor Claimed.
void UITradeChallengeEntry::OnOpenChallengeButtonClicked()
{
    if (!m_ChallengeEntry || !UIManager::exists())
        return;
    if (m_IsBranchParent)
    {
        if (m_ChallengeEntry->challengeType == ChallengeType::LimitedTime && m_State == State::Locked)
            return;
        if (Trade_ChallengeSelectScreen* screen = SelectScreen())
            screen->ShowChallengeSelectDialog(m_ChallengeEntry->id);
        return;
    }
    if (m_State == State::Locked || m_State == State::Claimed)
        return;
    UIManager::instance().Open(SelectTradePlayers{m_ChallengeEntry->id});
}

// Its kinds

void UITradeChallengeGridEntry::Setup(const model::TradeChallengeEntry* challenge)
{
    UITradeChallengeEntry::Setup(challenge);
    // The info button is hidden first, since a pooled tile may still show it from an earlier
    // challenge. It returns only when there is drop text to read.
    m_InfoButton.SetActive(false);
    if (!challenge || !RewardPack(*challenge))
        return;
    m_PackOVRText.SetText(GameUtility::LabelText::IntValueWithSign(challenge->minOVR, true));
    if (const auto* repeatable = dynamic_cast<const model::RepeatableTradeChallengeEntry*>(challenge))
    {
        const presentation::UIColors& colours = presentation::UIColors::instance();
        const auto rarity = static_cast<std::size_t>(repeatable->challengeRewardRarity);
        // The rarity indexes the colour table, so it must lie within it. The unsigned cast turns a
        // negative value into a huge one, so this single test covers both ends; a rarity outside
        // the table leaves the colours unchanged.
        if (rarity < colours.cardColors.size())
        {
            const presentation::CardColors& card = colours.cardColors[rarity];
            m_BackingGradient.SetGradient(card.cardGradients.top(), card.cardGradients.bottom());
            m_PackOVRText.SetColor(card.cardRevealRarityTextColor);
            m_CardBackingImage.SetSprite(colours.GetCardSprite(repeatable->challengeRewardRarity));
        }
    }
    if (m_HelpInfo)
    {
        const std::string drops = GetPackRewardDropText();
        m_HelpInfo->SetInfoText(drops);
        m_InfoButton.SetActive(!drops.empty());
        m_HelpInfo->OnEnter();
    }
}

void UITradeChallengeGridEntry::OnCreate()
{
    UITradeChallengeEntry::OnCreate();
    m_InfoButton.OnClick(lifetime, [this] {
        if (m_HelpInfo)
            m_HelpInfo->OnOpen();
    });
}

void UITradeChallengeFullEntry::Setup(const model::TradeChallengeEntry* challenge)
{
    UITradeChallengeEntry::Setup(challenge);
    if (!challenge || !m_Reward)
        return;
    const std::optional<model::RewardItemData> reward = TheGame().tradeChallengeManager.GetReward(challenge->id);
    // A reward with an amount of 0 is treated like no reward, and its view is hidden.
    const bool shown = reward && reward->amount > 0;
    m_Reward->SetActive(shown);
    if (shown)
        m_Reward->Setup(*reward);
}

void UITradeChallengeBranchParentEntry::OnCreate()
{
    // The base call binds the open button; without it only the claim button would respond.
    UITradeChallengeFullEntry::OnCreate();
    m_ClaimButton.OnClick(lifetime, [this] { OnClaimButtonClicked(); });
}

void UITradeChallengeBranchParentEntry::OnClaimButtonClicked()
{
    if (!m_ChallengeEntry || m_State != State::BranchedReadyToClaim)
        return;
    // The callback captures nothing and looks the screen up when it runs, so it does not depend on
    // this entry still existing or on the select screen still being current.
    TheGame().tradeChallengeManager.ClaimChallengeReward(*m_ChallengeEntry, [] {
        if (Trade_ChallengeSelectScreen* screen = SelectScreen())
            screen->HideChallengeSelectDialog();
    });
}

// The sections

scene::Node UITradeChallengeEntryGrid::Create()
{
    const scene::Node entry = EntryPool::Create();
    // The layout's entryKind string picks the class to attach. With any other value, or no node at
    // all, nothing is attached and the node is returned as it is.
    const std::string kind = entry ? entry.GetString("entryKind") : std::string();
    if (kind == "grid")
        scene::Attach<UITradeChallengeGridEntry>(entry);
    else if (kind == "branchParent")
        scene::Attach<UITradeChallengeBranchParentEntry>(entry);
    else if (kind == "full")
        scene::Attach<UITradeChallengeFullEntry>(entry);
    return entry;
}

void UITradeChallengeCategorySection::Setup(ChallengeType type)
{
    m_ChallengeTypeTitle.SetText(ChallengeTypeName(type));
    if (!m_Challenges)
        return;
    m_Challenges.HideAllEntries();
    model::TradeChallengesDatabase::Entries challenges = TheGame().tradeChallengeManager.GetTradeChallengeEntries(type);
    // Repeatable challenges keep the order the manager gives; for the other types the claimed ones
    // move to the end.
    if (type != ChallengeType::Repeatable)
        UnclaimedFirst(challenges);
    // A category without challenges hides its whole section, title included.
    SetActive(!challenges.empty());
    m_Challenges.ResetFromNextIndex();
    for (const model::TradeChallengeEntry* challenge : challenges)
        if (challenge)
            if (UITradeChallengeEntry* entry = m_Challenges.GetOrCreateNextItem())
            {
                entry->Setup(challenge);
                entry->SetActive(true);
            }
}

void UITradeChallengeCategorySection::OnExit()
{
    for (UITradeChallengeEntry* entry : ShownEntries())
        entry->OnExit();
}

std::vector<UITradeChallengeEntry*> UITradeChallengeCategorySection::ShownEntries() const
{
    std::vector<UITradeChallengeEntry*> shown;
    // The grid keeps hidden entries for reuse, so those left over from a longer list are skipped
    // here.
    for (int index = 0; index < m_Challenges.itemCount(); ++index)
        if (UITradeChallengeEntry* entry = m_Challenges.Get(index); entry && entry->node.activeSelf())
            shown.push_back(entry);
    return shown;
}

// A challenge's reward

void UITradeChallengeEntryReward::Setup(const model::TradeChallengeEntry& challenge)
{
    // Both views are hidden before the reward is looked up, so every early return below leaves no
    // reward from a previous challenge on show.
    if (m_PackReward)
        m_PackReward->SetActive(false);
    if (m_PlayerReward)
        m_PlayerReward->SetActive(false);
    const std::optional<model::RewardItemData> reward = TheGame().tradeChallengeManager.GetReward(challenge.id);
    if (!reward)
        return;
    const presentation::UIColors& colours = presentation::UIColors::instance();
    if (reward->itemType == model::RewardItemType::Player)
    {
        const std::optional<model::Variant> variant = EnumFromName<model::Variant>(reward->itemID);
        // For a player reward, itemID holds the name of the variant and amount holds the
        // cricketer's id, not a quantity: an amount of 42 makes one card of cricketer 42. An
        // unknown variant name gives no card, and the return below then comes before the variant
        // is read.
        const model::CricketerPtr card = variant ? model::Cricketer::Create(reward->amount, *variant, true) : nullptr;
        if (!card || !m_PlayerReward)
            return;
        m_PlayerReward->Setup(card, model::KitMode::Count);
        m_RewardBackground.SetSprite(colours.GetVariantBacking(*variant));
        m_PlayerReward->SetActive(true);
    }
    else if (reward->itemType == model::RewardItemType::Pack)
    {
        const model::PackDatabaseEntry* pack = model::Databases::instance().packDatabase().GetPack(reward->itemID);
        if (!pack || !m_PackReward)
            return;
        m_PackReward->Setup(*pack);
        m_PackReward->SetActive(true);
        m_RewardBackground.SetSprite(colours.GetVariantBacking(pack->GetVariant()));
    }
}

}
