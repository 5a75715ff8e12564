/*
 * Checks and saves the tactics of the batting and bowling sides, each a list of slots with one of
 * them active. A client can replace the whole record or add one slot, and both ways pass through
 * CheckTactics before anything is saved. Saving a changed record completes a starter step; adding
 * a slot does not.
 */
#include "backend/functions/squad/Tactics.h"

#include "backend/career/StarterSteps.h"
#include "backend/functions/Family.h"
#include "model/databases/ProfaneUtility.h"
#include "platform/core/Unicode.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

Refusal CheckSlot(const TacticSaveSlot& slot, PlayerOrder side)
{
    // The default slot serves as the pattern: the same tactics, in the same order and number. Only
    // the kinds are compared, so the options chosen may differ from the default.
    const TacticSaveSlot standard = TacticSaveSlot::CreateDefault(side);
    if (!slot.IsValid() ||
        !std::ranges::equal(slot.tacticItems, standard.tacticItems, {}, &Tactic::tacticEnum, &Tactic::tacticEnum))
        return "A slot does not hold its side's four tactics";
    // Nobody else sees the name, the first slot has none, and the default names are in the player's language.
    if (Utf16Length(slot.tacticName) > ProfaneUtility::kMaximumNameLength)
        return "The name is too long";
    return std::nullopt;
}

}

Refusal CheckTactics(const TacticsUserData& tactics)
{
    // This comes first because the loop below uses each side's data without testing the pointer.
    if (!tactics.IsValid())
        return "A side has no active slot";
    for (const PlayerOrder side : {PlayerOrder::Batting, PlayerOrder::Bowling})
    {
        const auto& slots = tactics.GetTacticsDataByContext(side)->tacticSaveSlots;
        if (slots.size() > TacticsUserData::MAX_SAVE_SLOTS)
            return "A side has too many slots";
        for (const TacticSaveSlot& slot : slots)
            if (const auto refusal = CheckSlot(slot, side))
                return refusal;
    }
    return std::nullopt;
}

namespace
{

UserTacticsUpdateResult Answer(Career& career)
{
    return {career.Share<TacticsUserData>(), career.Share<MissionUserData>()};
}

UserTacticsUpdateResult UpdateTactics(Career& career, const RequestUserTacticsUpdate& request)
{
    // A request without tactics asks for the record, and this is also where a club without valid
    // tactics gets the default ones.
    if (!request.tacticsUserData)
    {
        if (!career.Read<TacticsUserData>().IsValid())
            career.Edit<TacticsUserData>() = TacticsUserData::CreateDefault();
        return Answer(career);
    }
    if (const auto refusal = CheckTactics(*request.tacticsUserData))
        return Refused<UserTacticsUpdateResult>(*refusal);

    // The comparison must come before the record is overwritten, or the two would be equal and the
    // step would never complete.
    if (!request.tacticsUserData->EqualsData(career.Read<TacticsUserData>()))
        CompleteStarterStep(career, PlayerMissionCriteria::ChangedTactics);
    career.Edit<TacticsUserData>() = *request.tacticsUserData;
    return Answer(career);
}

UserTacticsUpdateResult AddTacticSlot(Career& career, const RequestNewTacticSlot& request)
{
    const PlayerOrder order = request.cricketerPlayerOrder;
    Require(order == PlayerOrder::Batting || order == PlayerOrder::Bowling, "Tactics are for batting or bowling");
    // Adding is not repeatable as replacing is: a second run would append another slot.
    if (career.isResend())
        return Answer(career);

    // The slot is added to a copy, so a name that is too long or a slot beyond MAX_SAVE_SLOTS is
    // refused with the saved record unchanged.
    TacticsUserData tactics = career.Read<TacticsUserData>();
    Require(tactics.IsValid(), "The club has no tactics yet");
    PlayerOrderTacticDataContainer& side = *tactics.GetTacticsDataByContext(order);
    // The size before the slot is added is the new slot's index: with two slots it is 2, so the
    // new slot becomes the active one.
    side.selectedSaveSlotIndex = static_cast<int>(side.tacticSaveSlots.size());
    side.tacticSaveSlots.emplace_back(TacticSaveSlot::CreateDefault(order)).tacticName = request.tacticName;
    if (const auto refusal = CheckTactics(tactics))
        return Refused<UserTacticsUpdateResult>(*refusal);

    career.Edit<TacticsUserData>() = tactics;
    return Answer(career);
}

}

void RegisterTactics(Handlers& handlers)
{
    handlers.Add<AzureFunction::RequestUserTacticsUpdate>(UpdateTactics);
    handlers.Add<AzureFunction::RequestNewTacticSlot>(AddTacticSlot);
}

}
