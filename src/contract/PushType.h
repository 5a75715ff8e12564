#pragma once

#include "foundation/util/Enum.h"

namespace contract
{

/// What a push message is about.
ENUM(PushType, Test, ChallengeFriendToMatch, FriendLeagueInvite, FriendLeagueRefresh, MatchInvite, RejectMatchInvite,
     AddFriendRequest, UpdateReminder, ZendeskTicketUpdate, Count);

}
