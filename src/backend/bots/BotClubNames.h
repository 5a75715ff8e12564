#pragma once

#include "model/team/Team.h"

namespace backend
{

/// The club of the bot with this index. No two bots share a name.
model::Team::ClubName BotClubName(int index);

}
