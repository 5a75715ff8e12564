/*
 * Fills a player's card, whatever parts of it a layout carries. `Setup` stores the player, settles
 * the unknown and null cases, and then runs a series of steps that read the stored player and
 * write to the elements. The simulated player is built first because the trait's entry is given it
 * later. Steps that ask the game check first that it is running, so a card can also be filled
 * without one. Several steps test for an element before looking up its text or art, which keeps
 * long lists cheap.
 */
#include "ui/widgets/UIPlayerData.h"

#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/economy/AuctionManager.h"
#include "game/ports/DialogRequests.h"
#include "model/save/TrainingUserData.h"
#include "model/team/CricketerUserData.h"
#include "model/team/TrainingEffect.h"
#include "presentation/graphics/UIFlags.h"
#include "ui/controls/Shell.h"

#include <fmt/format.h>

using game::Game;
using model::Cricketer;
using model::Position;
using model::StatCategory;
using presentation::UIColors;

namespace ui
{

namespace
{

// The check has to come before `Game::instance()`, as it does in the steps below that use the
// game.
bool GameIsRunning()
{
    return Game::isActive();
}

/// With "+" before a positive number.
std::string Signed(int value)
{
    return GameUtility::LabelText::IntValueWithSign(value, false);
}

/// "12.5" for a value with a fraction, "3" for a whole one.
std::string HistoryText(float value)
{
    // A whole value goes through an integer because `std::to_string` on the float would write six
    // decimals, "3.000000" for 3.
    if (value == std::floor(value))
        return std::to_string(static_cast<int64_t>(value));
    return FormatNumber(value, "0.##");
}

}

// The elements are bound to the owner passed in, under their own names, so they belong to the card
// and not to this group.
UIPlayerData::PlayerPositionData::PlayerPositionData(const Behaviour* owner)
    : playerPosition(owner, "playerPosition"), playerPositionLongText(owner, "playerPositionLongText"),
      playerPositionBacking(owner, "playerPositionBacking"), playerPositionIcons(owner, "playerPositionIcons")
{}

void UIPlayerData::OnCreate()
{
    // The player is read at the press, so the dialog shows whoever the card holds by then. Before
    // the first `Setup`, or after a null player, a press does nothing.
    infoButtons.OnClick(lifetime, [this] {
        if (mPlayer && Shell::exists())
            Shell::instance().ShowDialogRequest(game::PlayerInfo{mPlayer, KitMode::Count});
    });
    // A property that the node lacks leaves the field at its default, so a layout needs to state
    // only what it changes.
    const auto setting = [this](const char* property, bool& field) {
        if (node.Has(property))
            field = node.GetBool(property);
    };
    setting("showFitness", showFitness);
    setting("showTraining", showTraining);
    setting("showFocus", showFocus);
    setting("showMaxFocus", m_ShowMaxFocus);
    setting("overrideOwnershipRequirement", m_OverrideOwnershipRequirement);
    setting("allowShowStats", m_AllowShowStats);
}

void UIPlayerData::Setup(const model::PlayerDatabaseEntry& entry, KitMode kitMode)
{
    // A bare entry is wrapped in a new cricketer, so that the steps have a single kind of input.
    // `mPlayer` then keeps it alive.
    Setup(Cricketer::Create(entry, false), kitMode);
}

void UIPlayerData::Setup(CricketerPtr player, KitMode kitMode)
{
    // The player is stored before the checks, so an unknown or null one still replaces the last.
    // Methods called later have to test for both, as `UpdateUIPlayerData` does.
    mPlayer = player;
    // An unknown player gets the second container and nothing more; the steps below, which read
    // the player's data, are not run for it.
    if (player && player->isUnknown())
        return stateContainers.SetActive(true, 1);
    stateContainers.SetActive(true, 0);
    if (!player)
        return Debug::LogError("UIPlayerData given a null player.");
    mRarity = player->data().rarity;

    BuildSimPlayer();
    SetupPersonalDetails(kitMode);
    SetupPosition();
    SetupFielding();
    SetupBattingZone();
    SetupStats();
    SetupRating();
    for (UIPlayerFitnessEntry* entry : fitnessEntries)
    {
        // A hidden entry is not filled, which saves the work for layouts that switch fitness off.
        entry->SetActive(showFitness);
        if (showFitness)
            entry->Setup(player.get());
    }
    SetupTraining();
    SetupFocus();
    traitContainers.SetActive(player->hasTrait());
    if (player->hasTrait() && traitEntry)
        traitEntry->Setup(*player->trait(), mSimPlayer.get());
    SetupTransfer();
    SetupHistory();
    SetupDuplicates();
}

// Training is the part that moves on with the game's clock, so this can be called repeatedly
// without filling the whole card again. It does nothing before a player is set.
void UIPlayerData::UpdateUIPlayerData()
{
    if (mPlayer && !mPlayer->isUnknown())
        SetupTraining();
}

void UIPlayerData::BuildSimPlayer()
{
    // The player goes before the side it was built with, and both are dropped even when no new
    // pair is made, so that no earlier player's figures reach the trait's text.
    mSimPlayer.reset();
    mSimTeam.reset();
    // Only the trait's text reads it, and a long list should not build a side for every card.
    if (!GameIsRunning() || !traitEntry || !traitEntry->HasDescription() || !mPlayer->hasTrait())
        return;
    // A player without a team is given an empty one, made on first need and then kept for later
    // players of the same card.
    if (!mPlayer->team() && !mShowTeam)
        mShowTeam = std::make_shared<model::Team>();
    model::Team& team = mPlayer->team() ? *mPlayer->team() : *mShowTeam;
    mSimTeam = std::make_shared<engine::SimTeam>(team);
    mSimPlayer = std::make_shared<engine::SimPlayer>(mPlayer, *mSimTeam);
    // The side holds a plain pointer and does not own the player, so the two members have to be
    // replaced together.
    mSimTeam->players.push_back(mSimPlayer.get());
}

void UIPlayerData::SetupPersonalDetails(KitMode kitMode)
{
    const model::PlayerVisualsDatabaseEntry& looks = mPlayer->visualData();
    fullNameLabels.SetText(looks.fullNameAccessor());
    firstNameLabel.SetText(looks.firstNameAccessor());
    lastNameLabel.SetText(looks.lastNameAccessor());
    m_InitialPlusLastNameLabels.SetText(looks.initialNameAccessor());

    const model::Team* team = mPlayer->team();
    // The team is tested first: a player without one has no captain to be compared with, and the
    // mark is hidden.
    isCaptainContainers.SetActive(team && mPlayer->uid == team->GetCaptainID());
    const scene::Sprite countryFlag = presentation::UIFlags::GetFlag(looks.country);
    flag.SetSprite(countryFlag);
    flags.SetSprite(countryFlag);
    if (kitMaker && team)
        kitMaker->Setup(team->teamCustomisationUserData().get(), team->isHomeTeam, false);
    if (portraitWidget)
        portraitWidget->Setup(mPlayer, kitMode);
}

void UIPlayerData::SetupPosition()
{
    const Position position = mPlayer->data().position;
    // A card that has no place for a name does not look one up: a long list's cards have none.
    if (playerPositionData.playerPosition || playerPositionData.playerPositionLongText)
    {
        const std::string name = Localisation::Localise(position);
        playerPositionData.playerPosition.SetText(name);
        playerPositionData.playerPositionLongText.SetText(name);
    }
    // `at` throws for an index outside the table, so a new position needs a colour there as well
    // as an icon in the layouts.
    playerPositionData.playerPositionBacking.SetColor(
        UIColors::instance().footballerPositionColors.at(ToIndex(position)));
    SetContainersActive(playerPositionData.playerPositionIcons, ToIndex(position));
    if (handDominance)
        handDominance.SetText(EnumName(mPlayer->data().handDominance));
    if (m_ShortHandDominance)
        m_ShortHandDominance.SetText(mPlayer->data().GetShortHandDominance());
}

void UIPlayerData::SetupFielding()
{
    const model::PlayerDatabaseEntry& entry = mPlayer->data();
    const std::vector<scene::Node> longNames = fieldingPositions.Each(), shortNames = fieldingPositionsShort.Each();
    // At most two positions are shown, and the long and short labels are bounded separately
    // because a layout may carry different numbers of them.
    for (size_t place = 0; place < std::min<size_t>(2, entry.fieldingPositions.size()); ++place)
    {
        const model::FieldingPosition position = entry.fieldingPositions[place];
        if (place < longNames.size())
            scene::Label(longNames[place]).SetText(Localisation::Localise(position));
        if (place < shortNames.size())
            scene::Label(shortNames[place]).SetText(std::string(model::CricketerExtension::GetAbbreviation(position)));
    }
    fieldingContainers.SetActive(entry.fieldingZone != model::FieldingZone::None);
    // A pip shows from the zone's own index upwards, so a lower zone lights more of them. With
    // four pips, a zone of index 1 hides the first and shows three.
    SetContainersActive(fieldingZoneContainers, [&](int pip) { return pip >= ToIndex(entry.fieldingZone); });
    if (fieldingZoneText)
        fieldingZoneText.SetText(Localisation::Localise(entry.fieldingZone));
}

void UIPlayerData::SetupBattingZone()
{
    const model::PlayerDatabaseEntry& entry = mPlayer->data();
    // The sector is drawn as part of a circle. A width of 90 degrees fills 0.25 of it, and the
    // start angle changes sign with the batting hand: 30 becomes -30 for a right-hander and stays
    // 30 for a left-hander, which mirrors the picture.
    if (const auto zone = model::CricketerExtension::GetBattingZoneData(entry.battingShotPref); zone && battingZone)
    {
        const bool rightHanded = entry.handDominance == model::HandDominance::R;
        battingZone.Set("rotation", rightHanded ? -zone->startAngle : zone->startAngle);
        battingZone.SetFillAmount(zone->width() / 360);
    }
    if (battingShotPreference)
        battingShotPreference.SetText(Localisation::Localise(entry.battingShotPref));
}

void UIPlayerData::SetupStats()
{
    const model::PlayerDatabaseEntry& entry = mPlayer->data();
    // As for the position's name: only the texts that the layout shows are looked up.
    if (bowlingType)
        bowlingType.SetText(entry.GetPositionDescription());
    if (bowlingTypeShort || bowlingTypeShortBracket)
    {
        const std::string abbreviation(model::CricketerExtension::GetAbbreviation(entry.bowlType));
        bowlingTypeShort.SetText(abbreviation);
        bowlingTypeShortBracket.SetText("(" + abbreviation + ")");
    }

    // The shorter of the two lists sets the count, so neither a layout with few entries nor a
    // position with few stats is read past its end.
    const auto fill = [this](const scene::Many<UIPlayerStatEntry>& entries, std::span<const model::Stat> stats) {
        for (int index = 0; index < std::min(entries.size(), static_cast<int>(stats.size())); ++index)
            entries[index]->Setup(stats[index], *mPlayer, true);
    };
    fill(primaryStatEntries, model::CricketerExtension::GetPrimaryStats(entry.position));
    fill(secondaryStatEntries, model::CricketerExtension::GetSecondaryStats(entry.position));
    // Here the place in the layout is the stat itself, so these entries must follow the order of
    // `Stat`. The bound keeps the cast within the enum.
    for (int index = 0; index < std::min(matchStatEntries.size(), ToIndex(model::Stat::Count)); ++index)
        matchStatEntries[index]->Setup(static_cast<model::Stat>(index), *mPlayer, false);

    averageBattingStat.SetText(std::to_string(mPlayer->GetStatForUI(StatCategory::Batting)));
    averageBowlingStat.SetText(std::to_string(mPlayer->GetStatForUI(StatCategory::Bowling)));
    averageWicketKeepingStat.SetText(std::to_string(mPlayer->GetStatForUI(StatCategory::WicketKeeping)));

    // A wicketkeeper's card hides the fielding entry and does not fill it.
    const bool fields = entry.position != Position::WicketKeeper;
    if (fieldingStatEntry)
    {
        fieldingStatEntry->SetActive(fields);
        if (fields)
            fieldingStatEntry->Setup(model::Stat::Fielding, *mPlayer, false);
    }
    // The groups go by position, and a layout may carry only the first ones: a card has only the keeper's, so that
    // a list's card filled again with a player of another trade shows or hides nothing. A position past its groups
    // hides them all.
    SetContainersActive(statContainers, ToIndex(entry.position));
}

void UIPlayerData::SetupRating()
{
    const model::PlayerDatabaseEntry& entry = mPlayer->data();
    overallQualityLabels.SetText(std::to_string(mPlayer->GetOverallForUI()));
    const UIColors& colours = UIColors::instance();
    rarityLabel.SetColor(colours.GetCardTextColor(entry.variant, entry.rarity));
    if (rarityLabel || rarityLabels)
    {
        // A special variant puts its own name in place of the rarity's; only a base card shows its
        // rarity.
        const std::string rarityName = entry.variant != model::Variant::Base ? Localisation::Localise(entry.variant)
                                                                             : Localisation::Localise(entry.rarity);
        rarityLabel.SetText(rarityName);
        rarityLabels.SetText(rarityName);
    }
    if (cardColors)
        cardColors->Setup(entry, false);
    // A layout carries one backing or the other, and the art of the one it lacks is not looked up.
    if (cardRarityBackings)
        cardRarityBackings.SetSprite(colours.GetCardBacking(entry.variant, entry.rarity));
    if (cardRarityBackings_sliced)
        cardRarityBackings_sliced.SetSprite(colours.GetCardBacking_Sliced(entry.variant, entry.rarity));

    // The mark needs a running game, and a card that the player owns unless the layout overrides
    // that. A card already among the starters never gets it, whatever the squad manager answers.
    bool isUpgrade = false;
    if ((IsOwned() || m_OverrideOwnershipRequirement) && GameIsRunning())
        isUpgrade = Game::instance().team().squadManager.IsPlayerASquadUpgrade(mPlayer.get()) && !mPlayer->IsStarter();
    m_UpgradeToSquadOVRObject.SetActive(isUpgrade);
}

void UIPlayerData::SetupTraining()
{
    if (!showTraining)
        return trainingStateContainers.SetActive(false);
    // The state depends on the current time, which only the game can give, so without a game it
    // counts as none.
    const model::TrainingState state =
        GameIsRunning() ? mPlayer->GetTrainingState(Game::instance().now()) : model::TrainingState::None;
    SetContainersActive(trainingStateContainers, ToIndex(state));
    if (const auto session = mPlayer->GetTrainingSession())
    {
        const int gain = model::TrainingEffect(*session, *mPlayer).focusGained;
        trainingProgress.SetText(Signed(gain));
        // The bar previews the focus after the session and stops at the maximum, while the label
        // gives the full gain. With a maximum of 100, a focus of 90 and a gain of 20 fill the bar
        // and still read +20.
        trainingFill.SetFillAmount(static_cast<float>(std::min(mPlayer->focus() + gain, model::kMaxFocus)) /
                                   static_cast<float>(model::kMaxFocus));
    }
}

void UIPlayerData::SetupFocus()
{
    // Without user data the group is hidden before the focus is asked for.
    if (!mPlayer->userData())
        return focusContainers.SetActive(false);
    const int focus = mPlayer->focus();
    const bool shows = showFocus && focus > 0;
    focusContainers.SetActive(shows);
    // The figures lie in the group, so a hidden group's are left as they are until it shows again: a long list's
    // cards, nearly all without focus, write none.
    if (!shows && focusContainers)
        return;
    // A layout without the group gets here at a focus of 0 too. Nothing hides its figures, so they
    // have to be written or the last player's would stay.
    focusLabel.SetText(Signed(focus));
    const float share = static_cast<float>(focus) / static_cast<float>(model::kMaxFocus);
    focusSlider.SetNormalizedValue(share);
    focusFill.SetFillAmount(share);
    m_MaxFocusObjects.SetActive(focus == model::kMaxFocus && m_ShowMaxFocus);
}

void UIPlayerData::SetupTransfer()
{
    if (IsOwned() && GameIsRunning())
    {
        // The listing is found by this card's own `uid`, and its state picks the container by
        // index, so the containers must follow the order of the states.
        const auto listing = Game::instance().auctionManager.GetItem(mPlayer->uid);
        SetContainersActive(transferStateContainers, ToIndex(listing.state));
    }
    m_UnsellableContainers.SetActive(mPlayer->Unsellable());
}

void UIPlayerData::SetupHistory()
{
    const std::vector<scene::Node> containers = allTimeHistoryStatsContainers.Each();
    if (!m_AllowShowStats)
    {
        // These containers are hidden one by one, and the ranking is never asked for.
        for (const scene::Node& container : containers)
            container.SetActive(false);
        return;
    }
    const std::vector<scene::Node> labels = allTimeHistoryStats.Each();
    // A card with no place for the figures, as a long list's are, ranks nobody.
    if (labels.empty() && containers.empty())
        return;
    // Without user data or a team the value stays 0 for every stat, which hides all the containers
    // and leaves the labels unwritten.
    const model::Team* team = mPlayer->userData() ? mPlayer->team() : nullptr;
    bool anyShown = false;
    for (int index = 0; index < ToIndex(model::HistoryStat::Count); ++index)
    {
        const auto stat = static_cast<model::HistoryStat>(index);
        // Labels and containers are both matched to `HistoryStat` by index, and each list may be
        // shorter than the enum or missing.
        const float value = team ? team->GetPlayerRankingForStat(stat, mPlayer->uid).value : 0;
        if (team && index < std::ssize(labels))
            scene::Label(labels[index]).SetText(HistoryText(value));
        if (index < std::ssize(containers))
        {
            containers[index].SetActive(value > 0);
            anyShown |= value > 0;
        }
    }
    // With no figure above 0, the parent goes too, so that no empty frame is left. This takes the
    // first container's parent as the parent of them all.
    if (!containers.empty())
        containers.front().parent().SetActive(anyShown);
}

// The two marks exclude each other. An owned card asks whether the starters hold a duplicate of
// it; one not owned is looked up by its database ID, to tell whether the squad has that cricketer
// already.
void UIPlayerData::SetupDuplicates()
{
    if (!GameIsRunning())
        return;
    const model::SquadManager& squad = Game::instance().team().squadManager;
    const bool owned = IsOwned();
    m_InSquadObjects.SetActive(owned && squad.HasDuplicateInStarters(mPlayer.get()));
    m_OwnedObjects.SetActive(!owned && squad.HasCricketer(mPlayer->databaseId));
}

bool UIPlayerData::IsOwned() const
{
    return mPlayer->isOwnedByPlayer();
}

void UIPlayerData::SetContainersActive(const scene::Node& groups, int index)
{
    // The others are hidden before the one is shown; -1 or an index past the end hides all.
    groups.SetActive(true, index);
}

void UIPlayerData::SetContainersActive(const scene::Node& groups, const std::function<bool(int)>& predicate)
{
    // The predicate is called once for each group, in layout order and counting from 0.
    for (int index = 0; const scene::Node& group : groups.Each())
        group.SetActive(predicate(index++));
}

// Turns a share from 0 to 1 into fifths for the pips, never less than one fifth. The cast cuts off
// the remainder: 0.97 is 19.4 twentieths, counts as 19 and gives 0.8, and only a full 1 gives 1. A
// share of 0.7 gives 0.4, and 0.5 gives 0.2.
float UIPlayerData::GetPositionResultForPips(float value)
{
    const int twentieths = static_cast<int>(value * 20);
    if (twentieths == 20)
        return 1.0f;
    if (twentieths == 19)
        return 0.8f;
    // For a share of at most 1, the tests above have taken 19 and 20, so 16 to 18 are left for
    // this one. The order of the tests matters.
    if (twentieths > 15)
        return 0.6f;
    if (twentieths > 12)
        return 0.4f;
    return 0.2f;
}

}
