#pragma once

#include "game/ports/Request.h"
#include "model/databases/MatchPrepCategory.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/design/StoreEventDesignData.h"
#include "model/design/TradeChallengeDesignData.h"
#include "model/team/CricketerList.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class SimData;
}

// The requests that the game makes of single dialogs. A type whose record is empty names its dialog for `Hide` and
// `IsShown`.

namespace game
{

/// The banner for a task of the match preparation that has been completed.
struct MatchPrepBanner
{
    model::MatchPrepCategory category{};
};

/// One sliding banner for each mission.
struct MissionComplete
{
    std::vector<int> missionIDs;
};

/// One sliding banner for each stage of the season's missions.
struct EOSMissionComplete
{
    std::vector<int> stageIDs;
};

/// Asks the player to rate the game. `onHidden` runs as it closes.
struct RateGame
{
    std::function<void()> onHidden;
};

struct LanguageSelect
{};

struct NoAdverts
{};

/// Offers to switch the game's notifications on.
struct NotificationReminder
{};

/// The review of a finished match. Its close button runs `onClose`, once, and leaves the dialog up.
struct MatchResult
{
    std::shared_ptr<engine::SimData> match;
    std::function<void()> onClose;
};

/// The scores and rewards of a finished match. Its continue button runs `onContinue`.
struct MatchComplete
{
    std::shared_ptr<engine::SimData> match;
    bool isQuickMatch = false;
    std::function<void()> onContinue;
};

struct DeveloperMenu
{};

struct TradeChallengeUpsell
{
    model::TradeChallengeEvent event;
};

// The store and its rewards. The first three are steps of the home screen's start-up chain.

struct DailyLoginReward
{};

struct MissedRewards
{};

struct PackUpsell
{
    model::StoreBundleEvent event;
};

struct EventStore
{};

// A club's profile. Whoever opens it gives the owner's backend id and the name to show, which may be fresher than the
// club's own record.

/// The player's own profile, with the ways to the settings, the club editor and the season's end. Opened for another
/// club's id it shows that club without them.
struct OwnProfile
{
    std::string playfabID;
    std::string teamName;
};

/// Another club's profile.
struct ClubProfile
{
    std::string playfabID;
    std::string teamName;
};

// The cards

/// The information dialog of one card, which every card's info button opens. `Count` keeps the portrait's own kit.
struct PlayerInfo
{
    model::CricketerPtr player;
    model::KitMode kitMode = model::KitMode::Count;
};

}
