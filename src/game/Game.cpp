/*
 * Runs a career from its first frame to its last: the managers are created in member order,
 * started over successive updates and destroyed in reverse. OnStart and each OnUpdate go through
 * StartManagers, which starts what it can until every manager is ready; only then do the regular
 * updates run. Results from the backend enter by Apply, and Replace puts their records into the
 * save before the watchers hear of them. The save belongs to the player's team, so whatever reads
 * it depends on the player object being there first.
 */
#include "game/Game.h"

#include "client/Client.h"
#include "contract/functions/SharedResults.h"
#include "foundation/util/ClassName.h"
#include "foundation/util/Debug.h"
#include "game/GameCriteria.h"
#include "game/PlayerKVO.h"
#include "game/career/CareerXPManager.h"
#include "game/career/FitnessManager.h"
#include "game/career/LeaderboardManager.h"
#include "game/career/LeagueManager.h"
#include "game/career/MatchPreparationManager.h"
#include "game/career/MissionManager.h"
#include "game/career/NewsManager.h"
#include "game/career/NotificationsManager.h"
#include "game/career/QuickMatchManager.h"
#include "game/career/SquadService.h"
#include "game/career/TacticsManager.h"
#include "game/career/TrainingManager.h"
#include "game/club/NewGameManager.h"
#include "game/club/TeamCustomisationManager.h"
#include "game/club/TeamManager.h"
#include "game/economy/AuctionManager.h"
#include "game/economy/EventStoreManager.h"
#include "game/economy/FinancesManager.h"
#include "game/economy/FreeRewardManager.h"
#include "game/economy/MarketplaceManager.h"
#include "game/economy/PackManager.h"
#include "game/economy/StoreManager.h"
#include "game/economy/TradeChallengeManager.h"
#include "game/match/LiveMatchManager.h"
#include "game/match/MatchManager.h"
#include "game/ports/Application.h"
#include "game/states/GameStateManager.h"
#include "game/states/MatchHost.h"
#include "model/design/FeatureToggleDesignData.h"
#include "model/save/SaveRecords.h"
#include "model/team/Team.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace game
{
namespace
{

constexpr double kSlowStartSeconds = 30;

double GameTime()
{
    return FrameLoop::instance().frame().time;
}

}

// Runs from the member initialisers in the header, so the order of those members becomes the order
// of mManagers, which start-up and updates follow. The reference stays good when the vector grows,
// because the object sits behind a unique_ptr.
template <class T>
T& Game::Add()
{
    return static_cast<T&>(*mManagers.emplace_back(Manager{std::make_unique<T>(*this), ClassName(typeid(T))}).object);
}

bool Game::isActive()
{
    return exists() && !instance().application.IsReloading();
}

Game::Game(Application& app, const Interface& interface)
    : Interface(interface), application(app), achievementManager(app.achievements()),
      player(std::make_unique<PlayerKVO>(*this)), matchMode(model::FeatureToggleDesignData::instance()->matchMode),
      mTextContext(model::gameTextContext, [this] { return criteriaContext(); })
{}

Game::~Game()
{
    // Each manager gets OnDestroy while all the others still exist.
    for (const Manager& manager : mManagers)
        RunAndLogExceptions([&] { manager.object->OnDestroy(); });
    // Popping from the back destroys the newest manager first, so each can still use those made
    // before it. The order in which clear() destroys elements is not laid down.
    while (!mManagers.empty())
        mManagers.pop_back();
}

model::Team& Game::team() const
{
    return *player->team();
}

model::SaveData& Game::save() const
{
    return *team().data;
}

DateTime Game::now() const
{
    return application.UtcNow();
}

model::CriteriaContext Game::criteriaContext() const
{
    return {.team = &team(),
            .player = player.get(),
            .now = now(),
            .simulation = currentMatch.get(),
            .resolvers = &GameCriteria()};
}

void Game::Replace(const model::SaveData& arrived)
{
    // The copy keeps the former records alive, so the watchers can still read them after the
    // fields below have been overwritten.
    const model::SaveData former = save();
    const auto store = [this]<class T>(const std::shared_ptr<T>& record) {
        // A record that client::Store turns down leaves the save's field as it was.
        if (client::Store(record))
            save().Field<T>() = record;
    };
    model::SaveData(arrived).VisitFields([&](const auto&... records) { (store(records), ...); });
    // Raised after the last field, so a listener that reads other records from the save sees the
    // whole result and not half of it.
    mOnRecordsReplaced(arrived, former);
}

void Game::OnMatchEnd()
{
    // The pointer is cleared before the call, so a host that comes back here finds null, and a
    // second call does nothing.
    if (MatchHost* host = std::exchange(matchHost, nullptr))
        host->OnMatchEnd();
}

bool Game::HasFinishedMatchOpen() const
{
    return matchHost && matchHost->isMatchFinished();
}

void Game::OnStart()
{
    mManagerStartLogTimer = GameTime();
    StartManagers();
}

void Game::OnUpdate()
{
    if (StartManagers())
        for (const Manager& manager : mManagers)
            manager.object->OnUpdate();
    // This runs during start-up too, and also reaches managers that have not been started yet.
    for (const Manager& manager : mManagers)
        manager.object->OnAlwaysUpdate();
}

bool Game::IsReady() const
{
    return std::ranges::all_of(mManagers, [](const Manager& manager) { return manager.object->isReady(); });
}

bool Game::StartManagers()
{
    // Asked again on every update, so a manager that stops being ready later suspends the regular
    // updates of all of them.
    if (IsReady())
    {
        // Applied before the ready signal, so its listeners find these results already in the
        // save.
        for (const auto& balances : client::Client::instance().clientVersionManager.TakeFinancesResults())
            Apply(*balances);
        // This line is reached on every ready update; clearing the listeners is what keeps each of
        // them to a single call.
        OnGameReady.RaiseAndClear();
        return true;
    }

    WarnOfSlowStart();
    StartNextManagers();
    // Counted after the pass above, so a manager that became ready in it no longer counts. If that
    // was the last one, the list is empty and the next update finds the game ready.
    if (const auto pending = PendingManagers(); pending.size() == 1)
        pending.front()->object->OnHoldingUpStart();
    return false;
}

void Game::StartNextManagers()
{
    for (const Manager& entry : mManagers)
    {
        BaseGameManager& manager = *entry.object;
        // The pass stops at a manager that was started earlier and is still loading, but not at
        // one that it has just started. If B and C are both unstarted with their dependencies met,
        // one pass can start both; while B then loads, later passes end at B. A manager whose
        // dependencies are not ready is passed over, not waited for.
        if (manager.InterruptStart() || (manager.isStarting() && !manager.isReady()))
            return;
        if (!manager.isStarting() && manager.AreOnStartDependenciesReady())
            manager.OnStart();
    }
}

std::vector<const Game::Manager*> Game::PendingManagers() const
{
    std::vector<const Manager*> pending;
    for (const Manager& manager : mManagers)
        if (!manager.object->isReady())
            pending.push_back(&manager);
    return pending;
}

void Game::WarnOfSlowStart()
{
    // Exactly 30 seconds since OnStart is still in time. The flag limits the warning to one for
    // each game, however long the start goes on.
    if (mHasLoggedManagerTimeout || GameTime() - mManagerStartLogTimer <= kSlowStartSeconds)
        return;
    mHasLoggedManagerTimeout = true;

    std::vector<std::string> names;
    for (const Manager* manager : PendingManagers())
        names.push_back(manager->name);
    Debug::LogWarningFormat("Managers took too long to load: [{}]", fmt::join(names, ", "));
}

std::vector<std::string> Game::ManagerNames() const
{
    std::vector<std::string> names;
    for (const Manager& manager : mManagers)
        names.push_back(manager.name);
    return names;
}

}
