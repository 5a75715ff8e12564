#include "model/team/CricketerList.h"

#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

namespace model
{

CricketerList WithPosition(const CricketerList& cricketers, Position position)
{
    return Where(cricketers, [position](const CricketerPtr& card) { return card->data().position == position; });
}

CricketerList AvailableOf(const CricketerList& cricketers)
{
    return Where(cricketers, std::not_fn(&Cricketer::IsInTransferList));
}

CricketerList BestFirst(const CricketerList& cricketers)
{
    // A card's rating is worked out once rather than at each of a sort's comparisons: the squad's advice sorts
    // thousands of cards on every visit to the squad screen.
    using Rank = std::tuple<int, int, int>;
    std::vector<std::pair<Rank, size_t>> ranked;
    ranked.reserve(cricketers.size());
    for (size_t index = 0; index < cricketers.size(); ++index)
    {
        const Cricketer& card = *cricketers[index];
        ranked.emplace_back(Rank(card.GetOverallForUI(), card.focus(), card.fitnessNum()), index);
    }
    std::ranges::stable_sort(ranked, std::greater{}, &std::pair<Rank, size_t>::first);
    return Select(ranked, [&](const std::pair<Rank, size_t>& entry) { return cricketers[entry.second]; });
}

std::vector<std::string> UidsOf(const CricketerList& cricketers)
{
    return Select(cricketers, [](const CricketerPtr& card) { return card ? card->uid : std::string(); });
}

bool IsSameCard(const Cricketer& a, const Cricketer& b)
{
    return a.databaseId == b.databaseId && a.variant == b.variant;
}

}
