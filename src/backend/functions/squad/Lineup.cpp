/*
 * Changes the saved squad: its starters, formation, captain, batting and bowling orders, fields
 * and preferences. Requests for an eleven, an order or a field are checked against a Side built
 * from the starters, and the record is edited only once the checks have passed. The parts depend
 * on each other in one direction: starters decide who may bat and bowl, and the bowling order
 * decides who fields, so fields are repaired last.
 */
#include "backend/career/StarterSteps.h"
#include "backend/functions/Family.h"
#include "backend/functions/squad/Side.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/team/FieldingSetupDatabase.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

using Step = PlayerMissionCriteria;

/// Makes the swaps in a copy of the starters.
Refusal SwapStarters(Career& career, Side::Uids& starters, std::span<const PlayerSwap> swaps)
{
    for (const auto& [leaving, entering] : swaps)
    {
        // Each swap sees the result of those before it, so a card brought in by one swap can leave
        // by a later one.
        const auto place = std::ranges::find(starters, leaving);
        const bool isInAlready = ContainsElement(starters, entering);
        // A call that is sent again finds its swaps made.
        if (place == starters.end() && isInAlready)
            continue;
        // This refuses a swap of two starters, where both are in, and a swap of two cards that are
        // both out.
        if (place == starters.end() || isInAlready)
            return "A swap is of a reserve for a starter";
        if (!career.cards().Find(entering) || career.cards().IsInAuction(entering))
            return "The card is not available";
        *place = entering;
    }
    return std::nullopt;
}

/// A change of formation hands a bowler's overs to whoever comes in for him.
bool HasBatterInheritedOvers(Career& career, const Side::Uids& bowlingOrder, std::span<const PlayerSwap> swaps)
{
    const auto isBatter = [&](const std::string& uid) {
        const CricketerUserData* card = career.cards().Find(uid);
        return card && card->position == Position::Batter;
    };
    const Side::Uids& formerOrder = career.Read<SquadUserData>().bowlingOrder;
    return std::ranges::any_of(swaps, [&](const PlayerSwap& swap) {
        // This is the first over that the entering card bowls, and the saved order tells who had
        // it before. If a batter comes in at index 2 where a bowler stood, he inherited the over;
        // if a batter stood there already, the choice was the player's own. A card that does not
        // bowl gives an index equal to the size, which is out of scope.
        const auto over = std::ranges::find(bowlingOrder, swap.swapInID) - bowlingOrder.begin();
        return IsInListScope(bowlingOrder, over) && isBatter(swap.swapInID) && !isBatter(formerOrder.at(over));
    });
}

/// The orders in a swap's request were only patched, not chosen, so one that will not do is made anew.
template <class Request>
Refusal ChangeEleven(Career& career, const Request& request, int formationIndex)
{
    // The work is done on a copy, so a refusal by either check leaves the saved squad untouched.
    Side::Uids starters = career.Read<SquadUserData>().starters;
    if (const auto refusal = SwapStarters(career, starters, request.swaps))
        return refusal;
    const Side side(career, starters);
    if (const auto refusal = side.CheckFormation(formationIndex))
        return refusal;

    // This has to be settled before the new order is saved, because HasBatterInheritedOvers
    // compares it with the order still in the record.
    const bool keepsBowlers = side.IsBowlingOrder(request.bowlingOrder) &&
                              !HasBatterInheritedOvers(career, request.bowlingOrder, request.swaps);
    SquadUserData& squad = career.Edit<SquadUserData>();
    // The comparison comes before the assignment, which would make the two equal. A repeated call,
    // whose swaps were skipped, finds no difference and completes no step.
    if (squad.starters != starters)
        CompleteStarterStep(career, Step::SwapStarter);
    squad.starters = starters;
    squad.formationID = formationIndex;
    squad.battingOrder =
        side.IsBattingOrder(request.battingOrder) ? request.battingOrder : side.AutoOrder(PlayerOrder::Batting);
    squad.bowlingOrder = keepsBowlers ? request.bowlingOrder : side.AutoOrder(PlayerOrder::Bowling);
    // The new bowling order must already be in the squad, since RepairFields takes the opening
    // bowler from it.
    side.RepairFields(squad, request.swaps);

    // The captaincy goes with the place.
    for (const PlayerSwap& swap : request.swaps)
        if (squad.captainID == swap.swapOutID)
            squad.captainID = swap.swapInID;
    return std::nullopt;
}

SwapPlayerResult SwapPlayers(Career& career, const RequestSwapPlayer& request)
{
    // A plain swap keeps the saved formation, so the new eleven must still fit it position by
    // position.
    if (const auto refusal = ChangeEleven(career, request, career.Read<SquadUserData>().formationID))
        return Refused<SwapPlayerResult>(*refusal);
    return {career.Share<SquadUserData>(), career.Share<MissionUserData>()};
}

SquadUserData ChangeFormation(Career& career, const RequestChangeFormation& request)
{
    if (const auto refusal = ChangeEleven(career, request, request.formationIndex))
        LogRefusal(*refusal);
    return career.Read<SquadUserData>();
}

SquadUserData SelectCaptain(Career& career, const RequestSelectCaptain& request)
{
    if (career.cards().IsStarter(request.playerID))
        career.Edit<SquadUserData>().captainID = request.playerID;
    else
        LogRefusal("The captain must be a starter");
    return career.Read<SquadUserData>();
}

void SaveOrder(Career& career, Side::Uids& saved, const Side::Uids& wanted, Step step)
{
    // An empty order means that the request leaves this one alone. An order equal to the saved one
    // completes no step, so only a real change counts.
    if (wanted.empty() || wanted == saved)
        return;
    saved = wanted;
    CompleteStarterStep(career, step);
}

// The order and fielding screens wait for a squad record, so their refusals carry the unchanged one.

SwapPlayerResult SetPlayerOrder(Career& career, const RequestSetPlayerOrder& request)
{
    const Side side(career, career.Read<SquadUserData>().starters);
    // Both orders are checked before either is saved, so a bad bowling order also holds back a
    // good batting order sent with it.
    if (!request.battingOrder.empty() && !side.IsBattingOrder(request.battingOrder))
        LogRefusal("The batting order is not the eleven");
    else if (!request.bowlingOrder.empty() && !side.IsBowlingOrder(request.bowlingOrder))
        LogRefusal("The bowling order breaks the rules");
    else
    {
        SquadUserData& squad = career.Edit<SquadUserData>();
        SaveOrder(career, squad.battingOrder, request.battingOrder, Step::AdjustedBattingOrder);
        SaveOrder(career, squad.bowlingOrder, request.bowlingOrder, Step::AdjustedBowlingOrder);
        // A new opening bowler leaves the field and the former one returns to it, so the fields
        // are repaired even though the eleven is the same.
        side.RepairFields(squad, request.fieldingSwaps);
    }
    return {career.Share<SquadUserData>(), career.Share<MissionUserData>()};
}

// Checks the whole request before SaveFieldingSetup writes any of it, so one bad field refuses
// them all. The fielders are judged by the saved bowling order, which means that a new order has
// to be saved before the fields that go with it.
Refusal CheckFieldingSetup(Career& career, const RequestSetFieldingSetup& request)
{
    const FieldingSetupDatabase& layouts = Databases::instance().fieldingSetupDatabase();
    if (!layouts.GetEntry(request.playstyle, request.index))
        return "There is no such layout";

    const SquadUserData& squad = career.Read<SquadUserData>();
    const Side side(career, squad.starters);
    for (const FieldingUserData& field : request.order)
    {
        const FieldingSetupDatabaseEntry* layout = layouts.GetEntry(request.playstyle, field.id);
        if (!layout || !side.IsFieldingOrder(field.order, squad.bowlingOrder))
            return "A field is not made of the side's fielders";
        // A field without places of its own passes, and only its order of fielders is checked.
        if (!field.fieldData.empty() && !FieldingUserData::AreMovedPlaces(field.fieldData, *layout))
            return "A field's places are not those of its layout";
    }
    return std::nullopt;
}

void SaveFieldingSetup(SquadUserData& squad, const RequestSetFieldingSetup& request)
{
    // Any playstyle other than Guardplay is saved as powerplay.
    const bool isGuardplay = request.playstyle == Playstyle::Guardplay;
    (isGuardplay ? squad.activeGuardplay : squad.activePowerplay) = request.index;

    auto& fields = isGuardplay ? squad.guardplayFieldingData : squad.powerplayFieldingData;
    for (const FieldingUserData& field : request.order)
    {
        // A field replaces the saved one with the same id, or is added if there is none. Saved
        // fields that the request does not name stay, and if it names an id twice the later one
        // wins.
        FieldingUserData* saved = Find(fields, [&](const FieldingUserData& other) { return other.id == field.id; });
        (saved ? *saved : fields.emplace_back()) = field;
    }
}

ChangeSquadSetupResult SetFieldingSetup(Career& career, const RequestSetFieldingSetup& request)
{
    if (const auto refusal = CheckFieldingSetup(career, request))
        LogRefusal(*refusal);
    else
    {
        SaveFieldingSetup(career.Edit<SquadUserData>(), request);
        CompleteStarterStep(career, Step::ChangedFieldSetup);
    }
    return {career.Share<SquadUserData>(), career.Share<MissionUserData>()};
}

Nothing SetPreferences(Career& career, const RequestSetSquadPreferences& request)
{
    career.Edit<SquadUserData>().preferences = request.preferences;
    return {};
}

}

void RegisterLineup(Handlers& handlers)
{
    handlers.Add<AzureFunction::RequestSwapPlayer>(SwapPlayers);
    handlers.Add<AzureFunction::RequestChangeFormation>(ChangeFormation);
    handlers.Add<AzureFunction::RequestSelectCaptain>(SelectCaptain);
    handlers.Add<AzureFunction::RequestSetPlayerOrder>(SetPlayerOrder);
    handlers.Add<AzureFunction::RequestSetFieldingSetup>(SetFieldingSetup);
    handlers.Add<AzureFunction::RequestSetSquadPreferences>(SetPreferences);
}

}
