#pragma once

#include "game/ports/Request.h"
#include "model/databases/MatchPrepCategory.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/design/StoreEventDesignData.h"
#include "model/design/TradeChallengeDesignData.h"
#include "model/market/TransferMarketSearchFilter.h"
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
    /// Only hands the country back, to search by it, and stores nothing.
    bool forSearch = false;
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

/// The player has no energy to play with; the dialog leads to the store's energy.
struct EnergyShort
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

// The transfer market

/// What to do with a card of the squad on the market: sell it at once, list it at a price, or withdraw its listing.
/// The dialog sends nothing itself; its outcomes go to these.
struct SellPlayer
{
    model::CricketerPtr card;
    std::function<void()> onQuickSell;
    std::function<void(int price)> onAddToMarket;
    std::function<void(const std::string& listingId)> onRemoveFromMarket;
};

/// A sliding banner for a card that has joined the squad from the market.
struct SignPlayerNotice
{
    int playerID = -1;
    model::Variant variant = model::Variant::Base;
};

/// A sliding banner for a card that has been put on the market.
struct PlayerOnMarketNotice
{
    model::CricketerPtr card;
};

// The search filter's dialogs. Each is given the current value, and hands a new one back to the callback.

struct MarketFilterPacks
{
    std::vector<model::PackSelection> selections;
    std::function<void(std::vector<model::PackSelection>)> onConfirm;
};

/// -1 is an unset bound.
struct MarketFilterPrice
{
    int min = -1;
    int max = -1;
    std::function<void(int min, int max)> onSubmit;
};

/// -1 keeps the bound of the dialog's last use.
struct MarketFilterRating
{
    int min = -1;
    int max = -1;
    std::function<void(int min, int max)> onSubmit;
};

/// The searched player's full name, or nothing. The callback is given the player chosen, or none.
struct MarketFilterName
{
    std::string name;
    std::function<void(model::CricketerPtr)> onAction;
};

struct MarketFilterNationalities
{
    std::vector<model::Country> countries;
    std::function<void(std::vector<model::Country>)> onSubmit;
};

/// The quick pick of a single nationality among the cricketing nations, or of any other from the country picker. It
/// hands back that one country, or none.
struct MarketFilterNationality
{
    std::function<void(std::vector<model::Country>)> onSubmit;
};

}
