#pragma once

#include "foundation/util/Enum.h"
#include "game/career/LeaderboardTables.h"
#include "game/ports/Request.h"
#include "model/cards/CricketVocabulary.h"
#include "model/competitions/MatchData.h"
#include "model/competitions/MatchHistoryEntry.h"
#include "model/databases/CompetitionTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace contract
{
struct OpenPackResult;
}

namespace model
{
class Cricketer;
}

// The requests that the game makes of single screens. A request that only screens make is declared beside the screen
// that takes it.

namespace game
{

enum class TitleMode
{
    LoggedOut,
    Loading,
};

/// The mode that the title screen is opened in, or that it changes to while it is current.
struct TitleScreenMode
{
    static constexpr Screen screen = Screen::TitleScreen;
    TitleMode mode = TitleMode::Loading;
};

/// Hides the squad screen's popups. Not taken when none was shown.
struct HideSquadPopups
{
    static constexpr Screen screen = Screen::SquadScreen;
};

/// The home screen shows the next match's preparation again.
struct RefreshNextMatch
{
    static constexpr Screen screen = Screen::HomeScreen;
};

/// Opens a slot of the tactics selection screen for editing.
struct EditTacticSlot
{
    static constexpr Screen screen = Screen::TacticsSelectionScreen;
    int slotIndex = 0;
};

/// Queues packs on the reveal screen, which opens each in turn. The first may have been opened already.
struct PackReveal
{
    static constexpr Screen screen = Screen::PackRevealScreen;
    std::string packID;
    std::shared_ptr<const contract::OpenPackResult> opened;
    int count = 1;
};

/// Has the reveal screen show one card.
struct PlayerReveal
{
    static constexpr Screen screen = Screen::PackRevealScreen;
    std::shared_ptr<const model::Cricketer> card;
};

/// Has the item reveal show one newly won kit or badge: the one whose id is set.
struct ItemReveal
{
    static constexpr Screen screen = Screen::ItemRevealScreen;
    int kitID = -1;
    int badgeID = -1;
};

/// Makes the match-loading screen wait for a tap. Asked for before that screen is current, it waits for it.
struct TapToContinue
{
    static constexpr Screen screen = Screen::MatchLoadingScreen;
    static constexpr bool waitsForScreen = true;
    std::function<void()> onTap;
};

/// The summary of a played fixture.
struct PostMatchHistory
{
    static constexpr Screen screen = Screen::PostMatchHistoryScreen;
    model::MatchData fixture;
    model::Competition competition = model::Competition::CareerLeague;
    model::MatchHistoryEntry summary;
};

/// Rebuilds the store screen.
struct RefreshStore
{
    static constexpr Screen screen = Screen::StoreScreen;
};

/// The store's sections, in the order of its tabs. A news article names one by its name.
ENUM(StoreMode, None = -1, Bundles, Inventory, Packs, Currency, Consumable);

/// Turns the store to one of its sections: opened with it, or told while it is current.
struct StoreSection
{
    static constexpr Screen screen = Screen::StoreScreen;
    StoreMode mode = StoreMode::Bundles;
};

/// Turns the store to one bundle's tile. An id that no tile shows changes nothing.
struct StoreBundle
{
    static constexpr Screen screen = Screen::StoreScreen;
    std::string storeItemID;
};

// What one area of the interface asks of another's screens.

/// A screen of the club's batting and bowling, opened on one of the two.
template <Screen Shown>
struct OnSide
{
    static constexpr Screen screen = Shown;
    model::PlayerOrder side = model::PlayerOrder::Batting;
};

/// The tactics of one side of the club.
using TacticsOfSide = OnSide<Screen::TacticsSelectionScreen>;

/// The order screen on one of its two tabs.
using PlayerOrderTab = OnSide<Screen::PlayerOrderScreen>;

/// Home, turned to one of its pages, named as the page's section is.
struct HomePage
{
    static constexpr Screen screen = Screen::HomeScreen;
    std::string section;
};

/// The club beside another of its league, before a fixture between them.
struct TeamComparison
{
    static constexpr Screen screen = Screen::PreMatchScreen;
    model::MatchData fixture;
};

/// The full table of one leaderboard, with the club's own row.
struct LeaderboardTable
{
    static constexpr Screen screen = Screen::ReputationScreen;
    LeaderboardType type = LeaderboardType::OVR;
};

/// The pre-match view of a fixture of the player's league, as it will be played.
struct FixtureComparison
{
    static constexpr Screen screen = Screen::PreMatchScreen;
    model::MatchData fixture;
};

/// The competitions strip, scrolled to that competition's card once it is shown. `Count` scrolls nowhere.
struct ScrollToCompetition
{
    static constexpr Screen screen = Screen::CompetitionScreen;
    model::Competition competition = model::Competition::Count;
};

/// The trophy cabinet on one competition's trophies, with how often the club has won it.
struct TrophyCabinet
{
    static constexpr Screen screen = Screen::TrophyCabinetScreen;
    model::Competition competition = model::Competition::CareerLeague;
    bool isTopLeague = false;
    int wins = 0;
};

/// The club's own side of the transfer market, turned to one of its sections: 0 the cards that can be sold, 1 the
/// running listings, 2 those that ended unsold, 3 those sold and waiting to be collected.
struct TransferStatusSection
{
    static constexpr Screen screen = Screen::TransferStatusScreen;
    static constexpr int kActive = 1;
    int section = 0;
};

}
