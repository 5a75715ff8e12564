#include "model/team/CricketerList.h"

#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"

#include <tuple>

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
    return OrderByDescending(cricketers, [](const CricketerPtr& card) {
        return std::tuple(card->GetOverallForUI(), card->focus(), card->fitnessNum());
    });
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
