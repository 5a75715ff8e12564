// The half of `TradeChallengeManager` that chooses reserves for a challenge.

#include "foundation/util/Collections.h"
#include "game/economy/AuctionManager.h"
#include "game/economy/TradeChallengeManager.h"
#include "model/cards/Cricketer.h"
#include "model/criteria/CardCountCriteria.h"
#include "model/databases/Databases.h"
#include "model/save/TrainingUserData.h"
#include "model/team/Team.h"
#include "services/Services.h"

namespace game
{
namespace
{

using namespace model;

/// Narrows a filter to the cards with one attribute.
struct Narrow
{
    TransferMarketSearchFilter& filter;

    /// The filter knows no rarities, so each stands for its band of shown ratings.
    void operator()(Rarity rarity) const
    {
        static const std::map<Rarity, std::pair<int, int>> kRatings = {
            {Rarity::Basic, {0, 54}}, {Rarity::Bronze, {55, 64}},    {Rarity::Silver, {65, 74}},
            {Rarity::Gold, {75, 84}}, {Rarity::RareGold, {85, 100}},
        };
        std::tie(filter.ratingMin, filter.ratingMax) = kRatings.at(rarity);
    }

    void operator()(Variant edition) const { filter.packSelections.push_back(static_cast<PackSelection>(edition)); }
    void operator()(Position position) const { filter.position = position; }
    void operator()(TraitRarity rarity) const { filter.traitRarity = rarity; }
    void operator()(BowlType style) const { filter.bowlTypes.push_back(style); }
    void operator()(FieldingZone zone) const { filter.zone = zone; }
};

std::vector<Country> NationsOf(Country country)
{
    if (country == Country::WestIndies)
        return {std::begin(Nationality::WestIndiesCountries), std::end(Nationality::WestIndiesCountries)};
    return {country};
}

/// Each pick is the weakest card that keeps the mean within reach. A pick that no card is good enough for is skipped.
CricketerList PickForMean(CricketerList cards, int count, int mean)
{
    std::ranges::stable_sort(cards, {}, &Cricketer::GetOverallForUI);
    CricketerList picks;
    float remaining = static_cast<float>(mean) * static_cast<float>(count);
    for (int picksLeft = count; picksLeft > 0; --picksLeft)
    {
        const auto ratingOf = [](const CricketerPtr& card) { return static_cast<float>(card->GetOverallForUI()); };
        const auto pick = std::ranges::lower_bound(cards, remaining / static_cast<float>(picksLeft), {}, ratingOf);
        if (pick == cards.end())
            continue;
        remaining -= ratingOf(*pick);
        picks.push_back(*pick);
        cards.erase(pick);
    }
    return picks;
}

}

bool TradeChallengeManager::IsInAuctionOrTraining(const std::string& uid) const
{
    const auto& training = save().trainingUserData;
    return mGame.auctionManager.GetItem(uid).item || (training && training->IsCricketerTraining(uid));
}

void TradeChallengeManager::Validate(Progress& progress) const
{
    progress.Validate([this](const std::string& uid) {
        return team().squadManager.IsPlayerInStarters(uid) || IsInAuctionOrTraining(uid);
    });
}

std::string TradeChallengeManager::ValidateAndGetPlayerAtIndex(Progress& progress, int index) const
{
    return progress.ValidateAndGetPlayerAtIndex(
        index, [this](const std::string& uid) { return team().squadManager.GetCricketer(uid) != nullptr; });
}

bool TradeChallengeManager::IsCricketerInAnyChallenge(std::string_view uid) const
{
    return std::ranges::any_of(data().challengesInProgress,
                               [uid](const auto& started) { return started.second.HasPlayer(uid); });
}

void TradeChallengeManager::ClearFilter()
{
    Filter.Reset();
    Filter.ratingMin = TransferMarketSearchFilter::MIN_OVR;
    Filter.ratingMax = TransferMarketSearchFilter::MAX_OVR;
    Filter.nationalities.clear();
}

void TradeChallengeManager::SetFilterCriteria(Criteria criteria, int challengeId, bool reset, FilterParameter parameter)
{
    if (reset)
        ClearFilter();
    const auto* entry =
        challengeId < 0 ? nullptr : Databases::instance().tradeChallengeDatabase().GetTradeChallenge(challengeId);
    if (!entry)
        return;

    if (criteria == Criteria::Nationality)
        Filter.nationalities = NationsOf(std::get<Country>(parameter));
    else if (criteria == Criteria::SpecificPlayer)
        Filter.playerID = std::get<int>(parameter);
    else if (criteria == Criteria::OVR || criteria == Criteria::AvgOVR)
    {
        Filter.ratingMin = entry->criteriaData.GetOVRRequirement();
        Filter.ratingMax = TransferMarketSearchFilter::MAX_OVR;
    }
    else if (const CardCountCriterion* count = CardCountCriterion::Find(criteria))
        std::visit(Narrow{Filter}, count->attribute);
}

const CricketerList& TradeChallengeManager::FilterReserveCricketers(bool unsellablesOnly, bool doFilter)
{
    FilteredCricketers = Where(team().squadManager.reservePlayers(), [&](const CricketerPtr& card) {
        return !IsInAuctionOrTraining(card->uid) && !IsCricketerInAnyChallenge(card->uid) &&
               (!unsellablesOnly || card->Unsellable());
    });
    if (doFilter)
        FilteredCricketers = SquadManager::GetFilteredReserves(Filter, FilteredCricketers);
    return FilteredCricketers;
}

TradeChallengeProgress& TradeChallengeManager::AutoFillRepeatableChallenge(const TradeChallengeEntry& entry)
{
    Progress& progress = GetTradeChallengeProgress(entry.id);
    const TradeChallengeEntryCriteriaLogic& wanted = entry.criteriaData;
    if (wanted.playerCount == 0 || FilterReserveCricketers(false, false).empty())
        return progress;

    const CricketerList picks = PickForMean(FilteredCricketers, wanted.playerCount, wanted.GetOVRRequirement());
    for (int slot = 0; slot < std::ssize(picks); ++slot)
        if (ValidateAndGetPlayerAtIndex(progress, slot).empty())
            progress.SetPlayerAtIndex(slot, picks[slot]->uid);

    if (!std::exchange(progress.SentAutoFillAnalytic, true))
        services::Services::instance().analytics.OnTradeChallengeAutoFill(entry.id);
    return progress;
}

}
