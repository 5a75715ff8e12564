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

/// The country picker, to change the player's country. `onComplete` is given the country chosen.
struct NationalitySelect
{
    std::function<void(int country)> onComplete;
};

/// Keeps the career safe by linking the account to a platform's sign-in.
struct BackupSave
{};

/// Asks for a copy of the player's personal data, sent to an address that the player gives.
struct PersonalDataCopy
{};

/// One step of withdrawing or giving the consent to targeted adverts. The actions run on confirming and on
/// cancelling it.
struct TargetedAdsConsent
{
    enum class Step
    {
        /// Withdrawing it in the game.
        Revoke,
        /// Withdrawing it in the device's settings, where only those can.
        RevokeInDeviceSettings,
        /// Giving it in the device's settings.
        EnableInDeviceSettings,
    };
    Step step = Step::Revoke;
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
};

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

/// What each career tier pays at the league's end, by final place.
struct LeagueRewardsPerTier
{};

// The cards

/// The information dialog of one card, which every card's info button opens. `Count` keeps the portrait's own kit.
struct PlayerInfo
{
    model::CricketerPtr player;
    model::KitMode kitMode = model::KitMode::Count;
};

}
