/*
 * Matches fielders to the places of a layout and turns the number of misfits into a cohesion
 * figure and a level. `AutoOrder` makes the match and counts its own misfits, while
 * `CountOutOfPosition` counts those of an existing order. Either count can go to `GetCohesion` or
 * `GetFieldingCohesionLevel`, which both look it up in the design data.
 */
#include "model/team/FieldingSetup.h"

#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"
#include "model/design/DesignData.h"

namespace model
{

std::optional<TextId> LocalisationIDOf(FieldingCohesionLevel level)
{
    // The texts stand in the order of the enum, from Critical to Superb. `Count` falls outside the
    // table and gives no text.
    constexpr TextId kTexts[] = {MainText(739), MainText(413), MainText(693), MainText(741), MainText(742)};
    return IsInListScope(kTexts, ToIndex(level)) ? std::optional(kTexts[ToIndex(level)]) : std::nullopt;
}

namespace FieldingSetup
{
namespace
{

// Keeps a missing row apart from a row whose cohesion is 0, a difference that
// `GetFieldingCohesionLevel` needs.
std::optional<int> FindCohesion(int outOfPosition)
{
    const auto design = DesignData::instance();
    const auto* row = Find(design->fieldingCohesionData, [&](const auto& entry) { return entry.oop == outOfPosition; });
    return row ? std::optional(row->cohesion) : std::nullopt;
}

}

Arrangement AutoOrder(const CricketerList& players, std::span<const FieldData> positions)
{
    // Fielders who can stand closest come first, and within a zone those with the lowest fielding
    // figure. The sort reads each player, so the list must hold no null.
    CricketerList waiting = players;
    std::ranges::stable_sort(waiting, {}, [](const CricketerPtr& player) {
        return std::pair(player->data().fieldingZone, player->GetStat01(Stat::Fielding));
    });

    // Zones nest, so filling the most demanding places first leaves the fewest unsuited.
    std::vector<FieldData> places =
        Where(positions, [&](const FieldData& place) { return IsInListScope(players, place.index); });
    std::ranges::stable_sort(places, {}, &FieldData::zone);

    // An entry stays empty when no place has its index.
    Arrangement arrangement{.order = std::vector<std::string>(players.size())};
    const auto placeNextAt = [&](const FieldData& place) {
        arrangement.order[place.index] = waiting.front()->uid;
        waiting.erase(waiting.begin());
    };

    std::vector<FieldData> unsuited;
    for (const FieldData& place : places)
    {
        // Only the front fielder needs checking, since those behind him are no more versatile.
        // With fielders A, C, C and places A, B, C, the first takes A, B is put off because C does
        // not suit it, and the second takes C.
        if (!waiting.empty() && place.Suits(waiting.front()->data().fieldingZone))
            placeNextAt(place);
        else
            unsuited.push_back(place);
    }
    // The fielders left over suit none of these places, as each place already turned down a front
    // fielder at least as versatile. So the length of `unsuited` is the number out of position; in
    // the example the last C goes to B, which makes one.
    for (const FieldData& place : unsuited)
        if (!waiting.empty())
            placeNextAt(place);

    arrangement.cohesion = GetCohesion(static_cast<int>(unsuited.size()));
    return arrangement;
}

int CountOutOfPosition(const CricketerList& fielders, std::span<const FieldData> positions)
{
    return static_cast<int>(std::ranges::count_if(positions, [&](const FieldData& place) {
        // Places whose index lies beyond the list are passed over too.
        return IsInListScope(fielders, place.index) && fielders[place.index] &&
               !place.Suits(fielders[place.index]->data().fieldingZone);
    }));
}

int GetCohesion(int outOfPosition)
{
    return FindCohesion(outOfPosition).value_or(0);
}

FieldingCohesionLevel GetFieldingCohesionLevel(int outOfPosition)
{
    using enum FieldingCohesionLevel;
    constexpr FieldingCohesionLevel kLevels[] = {Superb, Good, Okay, Poor};
    // Only the presence of a row matters here, not its cohesion: with rows for 0 to 4, none out of
    // position is Superb, three are Poor and four are Critical. Without a row even 0 is Critical.
    return FindCohesion(outOfPosition) && IsInListScope(kLevels, outOfPosition) ? kLevels[outOfPosition] : Critical;
}

}

}
