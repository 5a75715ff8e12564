#pragma once

#include "model/design/TitleData.h"
#include "model/team/SquadUserData.h"

#include <vector>

namespace model
{

/// The squads of the bots, as the backend keeps them.
struct BotSquadData : GlobalData
{
    static constexpr TitleBlock kBlock = TitleBlock::BotSquadData;

    std::vector<SquadUserData> data;

    RECORD(BotSquadData, data);
};

}
