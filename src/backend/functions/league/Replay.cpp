#include "backend/functions/league/Replay.h"

#include "backend/Tuning.h"
#include "backend/bots/Bots.h"
#include "backend/career/Career.h"
#include "backend/functions/league/SideAtStart.h"
#include "backend/functions/squad/Side.h"
#include "backend/functions/squad/Tactics.h"
#include "contract/functions/MatchRecords.h"
#include "engine/match/FixtureSetup.h"
#include "engine/match/SimData.h"
#include "engine/match/statistics/MatchHistory.h"
#include "foundation/json/Serialise.h"
#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"
#include "model/databases/Databases.h"
#include "model/team/FieldingSetupDatabase.h"
#include "model/team/Team.h"

namespace backend
{

using namespace model;
using contract::MatchReplayData;

namespace
{

using Uids = std::vector<std::string>;

Uids StartersOf(const SaveData& records)
{
    return records.squadUserData ? records.squadUserData->starters : Uids();
}

bool HasRepeats(const Uids& uids)
{
    return std::ranges::any_of(uids, [&](const std::string& uid) { return std::ranges::count(uids, uid) > 1; });
}

/// A layout that exists, with nobody but starters in it, each at most once. A place may be left empty.
bool IsFieldOf(Playstyle playstyle, const FieldingUserData& field, const Uids& starters)
{
    Uids placed = field.order;
    std::erase(placed, std::string());
    return Databases::instance().fieldingSetupDatabase().GetEntry(playstyle, field.id) &&
           field.order.size() <= starters.size() && !HasRepeats(placed) &&
           std::ranges::all_of(placed, [&](const std::string& uid) { return ContainsElement(starters, uid); });
}

bool AreFieldsOf(Playstyle playstyle, const std::vector<FieldingUserData>& fields, const Uids& starters)
{
    return std::ranges::all_of(fields, [&](const auto& field) { return IsFieldOf(playstyle, field, starters); });
}

bool IsLayout(Playstyle playstyle, int id)
{
    return Databases::instance().fieldingSetupDatabase().GetEntry(playstyle, id) != nullptr;
}

bool IsSameLineUp(const SquadUserData& posted, const SquadUserData& own)
{
    return std::tie(posted.starters, posted.battingOrder, posted.bowlingOrder, posted.captainID, posted.formationID,
                    posted.activeGuardplay, posted.activePowerplay, posted.guardplayFieldingData,
                    posted.powerplayFieldingData, posted.preferences) ==
           std::tie(own.starters, own.battingOrder, own.bowlingOrder, own.captainID, own.formationID,
                    own.activeGuardplay, own.activePowerplay, own.guardplayFieldingData, own.powerplayFieldingData,
                    own.preferences);
}

/// What a posted side may have been built from: the career's records as they are now and, where the backend kept it,
/// the side that the match began with. Between the two a starter may have been sold, a session collected or another
/// match played, and a client that builds its match late builds it from the records of a moment between.
struct Origins
{
    Career& career;
    /// Null where no side was kept as the match began.
    std::shared_ptr<const MatchReplayData> start;
    /// The cards of now, and those of the start that have gone since.
    std::vector<CricketerUserData> cards;

    Origins(Career& career, std::shared_ptr<const MatchReplayData> side)
        : career(career), start(std::move(side)), cards(career.Read<SquadUserData>().players)
    {
        if (!start)
            return;
        for (CricketerUserData entry : start->squadUserData->players)
        {
            std::erase_if(entry.uids, [&](const std::string& uid) { return career.cards().Find(uid) != nullptr; });
            std::erase_if(entry.unsellableUids,
                          [&](const std::string& uid) { return !ContainsElement(entry.uids, uid); });
            if (!entry.uids.empty())
                cards.push_back(std::move(entry));
        }
    }

    std::shared_ptr<Cricketer> Build(const std::string& uid) const
    {
        const CricketerUserData* entry = Find(cards, [&](const auto& held) { return held.Holds(uid); });
        return entry ? Cricketer::Create(*entry, uid, nullptr) : nullptr;
    }

    bool HadAtStart(const std::string& uid) const
    {
        return start && std::ranges::any_of(start->squadUserData->players,
                                            [&](const CricketerUserData& held) { return held.Holds(uid); });
    }
};

/// An eleven of the player's own cards, lined up as the squad screens allow. The line-up that the career has now, or
/// had as the match began, needs no check.
Refusal CheckLineUp(const Origins& origins, const SquadUserData& posted)
{
    if (IsSameLineUp(posted, origins.career.Read<SquadUserData>()) ||
        (origins.start && IsSameLineUp(posted, *origins.start->squadUserData)))
        return std::nullopt;

    const Uids& starters = posted.starters;
    if (std::ssize(starters) != Team::startingElevenCount || HasRepeats(starters) ||
        !std::ranges::all_of(starters, [&](const std::string& uid) { return origins.Build(uid) != nullptr; }))
        return "The side is not an eleven of the player's cards";
    const Side side(Select(starters, [&](const std::string& uid) { return origins.Build(uid); }));
    if (const auto refusal = side.CheckFormation(posted.formationID))
        return refusal;
    if ((!posted.battingOrder.empty() && !side.IsBattingOrder(posted.battingOrder)) ||
        (!posted.bowlingOrder.empty() && !side.IsBowlingOrder(posted.bowlingOrder)) ||
        (!posted.captainID.empty() && !ContainsElement(starters, posted.captainID)))
        return "The side's orders break the rules";
    if (!IsLayout(Playstyle::Guardplay, posted.activeGuardplay) ||
        !IsLayout(Playstyle::Powerplay, posted.activePowerplay) ||
        !AreFieldsOf(Playstyle::Guardplay, posted.guardplayFieldingData, starters) ||
        !AreFieldsOf(Playstyle::Powerplay, posted.powerplayFieldingData, starters))
        return "A field is not made of the side's fielders";
    return std::nullopt;
}

/// Fitness and focus only fall in a match and in training, so a starter had no more when the match began than he
/// has now, or had at its start, with the recovery that has fallen due since.
Refusal CheckCondition(const Origins& origins, const MatchReplayData& posted, const Uids& starters)
{
    Career& career = origins.career;
    const MatchReplayData* start = origins.start.get();
    for (const std::string& uid : starters)
    {
        const auto card = origins.Build(uid);
        if (!card)
            return "The side is not an eleven of the player's cards";
        int mostFitness = 0;
        int mostFocus = 0;
        if (career.cards().Find(uid))
        {
            mostFitness = career.condition().FitnessAt(*card, career.now());
            mostFocus = career.Read<TrainingUserData>().GetFocusData(uid).focus;
        }
        if (origins.HadAtStart(uid))
        {
            mostFitness = std::max(mostFitness, Condition::FitnessAt(*start->fitnessUserData, *card, career.now()));
            mostFocus = std::max(mostFocus, start->trainingUserData->GetFocusData(uid).focus);
        }
        if (posted.fitnessUserData && posted.fitnessUserData->GetFitnessData(*card).fitnessNum > mostFitness)
            return "A starter was fitter than he can have been";
        if (posted.trainingUserData && posted.trainingUserData->GetFocusData(uid).focus > mostFocus)
            return "A starter had more focus than he can have had";
    }
    return std::nullopt;
}

bool IsLoss(const MatchData& fixture, const std::string& userID)
{
    const bool isX = fixture.x == userID;
    return fixture.h && (isX ? fixture.h->x < fixture.h->y : fixture.h->y < fixture.h->x);
}

/// The counts as they were when the match began, as they are now, or as they stood before one of the quick matches
/// whose results the record keeps. Each match counts one more, and its result either lengthens the run of losses or
/// ends it.
Refusal CheckQuickMatchCounts(const Origins& origins, const MatchReplayData& posted)
{
    const auto isOf = [&](const MatchReplayData& side) {
        return posted.quickMatchesPlayed == side.quickMatchesPlayed &&
               posted.quickMatchLossesInRow == side.quickMatchLossesInRow;
    };
    if (origins.start && isOf(*origins.start))
        return std::nullopt;

    Career& career = origins.career;
    const QuickMatchUserData& own = career.Read<QuickMatchUserData>();
    const auto& newestFirst = own.matchHistory;
    int played = own.totalMatches;
    int lossesInRow = own.lossesInRow;
    for (size_t undone = 0;; ++undone)
    {
        if (posted.quickMatchesPlayed == played && posted.quickMatchLossesInRow == lossesInRow)
            return std::nullopt;
        if (undone == newestFirst.size() || played == 0)
            return "The quick matches played are not the player's";
        --played;
        if (lossesInRow > 0)
        {
            --lossesInRow;
            continue;
        }
        // The match was won, and the run before it is the losses that went before, if the record reaches back so far.
        const auto earlier = std::span(newestFirst).subspan(undone + 1);
        const auto run =
            std::ranges::find_if_not(earlier, [&](const auto& fixture) { return IsLoss(fixture, career.id()); });
        if (run == earlier.end() && std::ssize(earlier) < played)
            return "The quick matches played are not the player's";
        lossesInRow = static_cast<int>(run - earlier.begin());
    }
}

/// The user's side is always the first, and gives no more orders than a match has balls.
Refusal CheckOrders(const engine::SimOrdersManager& log, const Uids& starters)
{
    if (std::ssize(log.orders) > tuning::kMostMatchOrders)
        return "A match has no room for so many orders";
    for (const engine::SimPlayerOrder& order : log.orders)
    {
        if (order.teamIndex != ToIndex(engine::UserSide::Home) ||
            std::ssize(order.playerStrategyData) > Team::startingElevenCount)
            return "An order is not for the user's side";
        if (!order.teamStrategyData)
            continue;
        const engine::SimTeamStrategyData& change = *order.teamStrategyData;
        if (const auto refusal = CheckTactics(change.tactics))
            return refusal;
        if (!IsLayout(Playstyle::Guardplay, change.activeGuardplay) ||
            !IsLayout(Playstyle::Powerplay, change.activePowerplay) ||
            (change.guardplayFieldingData &&
             !IsFieldOf(Playstyle::Guardplay, *change.guardplayFieldingData, starters)) ||
            (change.powerPlayFieldingData && !IsFieldOf(Playstyle::Powerplay, *change.powerPlayFieldingData, starters)))
            return "An order's field is not made of the side's fielders";
    }
    return std::nullopt;
}

/// Puts a side's records in place of the user's. The cards are always the backend's own.
void TakeSide(SaveData& records, const MatchReplayData& side, const Origins& origins)
{
    if (side.squadUserData)
    {
        SquadUserData lineUp = *side.squadUserData;
        lineUp.players = origins.cards;
        records.squadUserData = std::make_shared<SquadUserData>(std::move(lineUp));
    }
    if (side.tacticsUserData)
        records.tacticsUserData = side.tacticsUserData;
    if (side.fitnessUserData)
        records.fitnessUserData = side.fitnessUserData;
    if (side.trainingUserData)
        records.trainingUserData = side.trainingUserData;
    auto counts = std::make_shared<QuickMatchUserData>(origins.career.Read<QuickMatchUserData>());
    counts->totalMatches = side.quickMatchesPlayed;
    counts->lossesInRow = side.quickMatchLossesInRow;
    records.quickMatchUserData = std::move(counts);
}

/// The user's records as the backend has them, with those that the match began with in their place, where the rules
/// allow them.
Refusal TakePostedSide(const Origins& origins, const MatchReplayData& posted, SaveData& records)
{
    Career& career = origins.career;
    if (posted.squadUserData)
        if (const auto refusal = CheckLineUp(origins, *posted.squadUserData))
            return refusal;
    if (posted.tacticsUserData && !posted.tacticsUserData->EqualsData(career.Read<TacticsUserData>()) &&
        !(origins.start && posted.tacticsUserData->EqualsData(*origins.start->tacticsUserData)))
        if (const auto refusal = CheckTactics(*posted.tacticsUserData))
            return refusal;
    const Uids& starters = posted.squadUserData ? posted.squadUserData->starters : StartersOf(records);
    if (const auto refusal = CheckCondition(origins, posted, starters))
        return refusal;
    if (const auto refusal = CheckQuickMatchCounts(origins, posted))
        return refusal;
    TakeSide(records, posted, origins);
    return std::nullopt;
}

/// A league's clubs are as the league record keeps them; any other opponent is a bot, which follows from its id.
std::optional<Team> OpponentOf(Career& career, const MatchData& fixture, MatchMode mode)
{
    const std::string opponentID = fixture.GetOpponentID(career.id());
    if (const CompetitionTeamData* club = career.Read<LeagueTeamData>().FindTeam(opponentID);
        club && mode != MatchMode::Quick)
        return Team(opponentID, club->saveData, true);
    if (const Bot* bot = Bots::Find(opponentID))
        return Team(opponentID, bot->BuildSave(), true);
    return std::nullopt;
}

/// The league's id comes from a record that a replay does not take, and says nothing of how the match went.
bool PlaysOutAsPosted(MatchHistoryEntry replayed, const MatchHistoryEntry& posted)
{
    replayed.leagueID = posted.leagueID;
    return Serialise(replayed) == Serialise(posted);
}

}

std::shared_ptr<SaveData> RecordsAtStartOf(Career& career, const MatchData& fixture, MatchMode mode)
{
    const auto records = std::make_shared<SaveData>(career.Save()->Clone());
    if (const Origins origins(career, SideAtStartOf(career, fixture, mode)); origins.start)
        TakeSide(*records, *origins.start, origins);
    return records;
}

Refusal CheckReplay(Career& career, const contract::RequestOnMatchEnd& request, const MatchData& fixture,
                    MatchMode mode, DateTime startTime)
{
    if (!career.world().circumstances.replaysPostedMatches)
        return std::nullopt;

    const auto records = std::make_shared<SaveData>(career.Save()->Clone());
    engine::MatchSetup setup = engine::SetupOfUsersFixture(fixture, mode, startTime);
    const Origins origins(career, SideAtStartOf(career, fixture, mode));
    if (const MatchReplayData* posted = request.replayData.get())
    {
        if (const auto refusal = TakePostedSide(origins, *posted, *records))
            return refusal;
        if (posted->orders)
            // The contract passes the orders on unread, so they are read here as the rest of the request was.
            setup.orders = FromJson<engine::SimOrdersManager>(*posted->orders, JsonRules::Request);
        if (const auto refusal = CheckOrders(setup.orders, StartersOf(*records)))
            return refusal;
    }
    else if (origins.start)
        TakeSide(*records, *origins.start, origins);

    Team user;
    user.playfabID = career.id();
    user.isPlayerTeam = true;
    user.OnSaveData(records);
    const std::optional<Team> opponent = OpponentOf(career, fixture, mode);
    if (!opponent)
        return "The opponent is no club that the backend knows";

    engine::SimData match(std::move(setup), user, *opponent);
    match.CompleteMatch();
    if (!PlaysOutAsPosted(engine::BuildMatchHistoryEntry(match), *request.matchHistoryEntry))
        return "The match does not play out as posted";
    return std::nullopt;
}

}
