#include "backend/functions/league/Replay.h"

#include "backend/Tuning.h"
#include "backend/bots/Bots.h"
#include "backend/career/Career.h"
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

/// An eleven of the player's own cards, lined up as the squad screens allow. The line-up that the career has now
/// needs no check.
Refusal CheckLineUp(Career& career, const SquadUserData& posted)
{
    if (IsSameLineUp(posted, career.Read<SquadUserData>()))
        return std::nullopt;

    const Uids& starters = posted.starters;
    if (std::ssize(starters) != Team::startingElevenCount || HasRepeats(starters) ||
        !std::ranges::all_of(starters, [&](const std::string& uid) { return career.cards().Find(uid) != nullptr; }))
        return "The side is not an eleven of the player's cards";
    const Side side(career, starters);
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
/// has now, with the recovery that has fallen due since.
Refusal CheckCondition(Career& career, const MatchReplayData& posted, const Uids& starters)
{
    const auto& ownFocus = career.Read<TrainingUserData>();
    for (const std::string& uid : starters)
    {
        const auto card = career.cards().Build(uid);
        if (!card)
            return "The side is not an eleven of the player's cards";
        if (posted.fitnessUserData && posted.fitnessUserData->GetFitnessData(*card).fitnessNum >
                                          career.condition().FitnessAt(*card, career.now()))
            return "A starter was fitter than he can have been";
        if (posted.trainingUserData &&
            posted.trainingUserData->GetFocusData(uid).focus > ownFocus.GetFocusData(uid).focus)
            return "A starter had more focus than he can have had";
    }
    return std::nullopt;
}

bool IsLoss(const MatchData& fixture, const std::string& userID)
{
    const bool isX = fixture.x == userID;
    return fixture.h && (isX ? fixture.h->x < fixture.h->y : fixture.h->y < fixture.h->x);
}

/// The counts as they are now, or as they stood before one of the quick matches whose results the record keeps. Each
/// match counts one more, and its result either lengthens the run of losses or ends it.
Refusal CheckQuickMatchCounts(Career& career, const MatchReplayData& posted)
{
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

/// The user's records as the backend has them, with those that the match began with in their place. The cards are
/// always the backend's own.
Refusal TakePostedSide(Career& career, const MatchReplayData& posted, SaveData& records)
{
    if (posted.squadUserData)
    {
        if (const auto refusal = CheckLineUp(career, *posted.squadUserData))
            return refusal;
        SquadUserData lineUp = *posted.squadUserData;
        lineUp.players = career.Read<SquadUserData>().players;
        records.squadUserData = std::make_shared<SquadUserData>(std::move(lineUp));
    }
    if (posted.tacticsUserData)
    {
        if (!posted.tacticsUserData->EqualsData(career.Read<TacticsUserData>()))
            if (const auto refusal = CheckTactics(*posted.tacticsUserData))
                return refusal;
        records.tacticsUserData = posted.tacticsUserData;
    }
    if (const auto refusal = CheckCondition(career, posted, StartersOf(records)))
        return refusal;
    if (posted.fitnessUserData)
        records.fitnessUserData = posted.fitnessUserData;
    if (posted.trainingUserData)
        records.trainingUserData = posted.trainingUserData;

    if (const auto refusal = CheckQuickMatchCounts(career, posted))
        return refusal;
    auto counts = std::make_shared<QuickMatchUserData>(career.Read<QuickMatchUserData>());
    counts->totalMatches = posted.quickMatchesPlayed;
    counts->lossesInRow = posted.quickMatchLossesInRow;
    records.quickMatchUserData = std::move(counts);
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

Refusal CheckReplay(Career& career, const contract::RequestOnMatchEnd& request, const MatchData& fixture,
                    MatchMode mode, DateTime startTime)
{
    if (!career.world().circumstances.replaysPostedMatches)
        return std::nullopt;

    const auto records = std::make_shared<SaveData>(career.Save()->Clone());
    engine::MatchSetup setup = engine::SetupOfUsersFixture(fixture, mode, startTime);
    if (const MatchReplayData* posted = request.replayData.get())
    {
        if (const auto refusal = TakePostedSide(career, *posted, *records))
            return refusal;
        if (posted->orders)
            setup.orders = FromJson<engine::SimOrdersManager>(*posted->orders);
        if (const auto refusal = CheckOrders(setup.orders, StartersOf(*records)))
            return refusal;
    }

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
