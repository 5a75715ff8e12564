/*
 * Works out the winning margin of a match and puts it into a localised sentence. The winner is
 * asked for first, so a match without one gives an empty text and no margin is computed.
 */
#include "ui/widgets/MatchResultText.h"

#include "engine/delivery/InningState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringVariableParser.h"

namespace ui
{

MatchMargin GetMatchMargin(const engine::SimData& match)
{
    // The default result equals that of level scores, by runs with margin 0, so callers must check
    // for a winner themselves.
    if (match.innings.size() < 2)
        return {};
    const engine::SimTeam& first = match.inningFirstHalf().battingTeam();
    const engine::SimTeam& second = match.inningSecondHalf().battingTeam();
    if (second.runs <= first.runs)
        return {.byRuns = true, .margin = first.runs - second.runs};
    // With ten wickets an innings, a chase won four down gives 6.
    return {.byRuns = false, .margin = match.format.wicketsPerInning - second.wickets};
}

std::string MatchResultText(const engine::SimData& match)
{
    const engine::SimTeam* winner = match.GetWinner();
    if (!winner)
        return {};
    const MatchMargin margin = GetMatchMargin(match);
    const StringVariableParser result{.intValue1 = margin.margin, .stringValue1 = winner->name()};
    // Level scores and a margin of one each have their own wording.
    if (margin.byRuns && margin.margin == 0)
        return Localisation::LocaliseForLabel("KVO_C_Loc_9803", result);
    if (margin.margin == 1)
        return Localisation::LocaliseForLabel(margin.byRuns ? "KVO_C_Loc_9804" : "KVO_C_Loc_9805", result);
    return Localisation::LocaliseForLabel(margin.byRuns ? "KVO_C_Loc_9801" : "KVO_C_Loc_9802", result);
}

}
