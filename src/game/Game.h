#pragma once

#include "game/ArrivedRecords.h"
#include "game/ports/Interface.h"
#include "model/criteria/TextVariables.h"
#include "model/design/MatchMode.h"
#include "platform/core/Signal.h"
#include "platform/core/SingleInstance.h"

namespace engine
{
class SimData;
}

namespace game
{

class AchievementManager;
class Application;
class BaseGameManager;
class MatchHost;
class PlayerKVO;

/// The root of the career that is being played. It owns the managers, starts them over as many frames as they need,
/// and brings the records in the backend's results to them. Destroying it ends the game.
class Game : public SingleInstance<Game>, public Interface
{
    struct Manager
    {
        std::unique_ptr<BaseGameManager> object;
        std::string name;
    };

    // The managers' constructors use these, so they come first.
    std::vector<Manager> mManagers;
    Signal<const model::SaveData&, const model::SaveData&> mOnRecordsReplaced;

public:
    /// A game exists and no reload is under way. Test it before touching game data from outside.
    static bool isActive();

    Game(Application& app, const Interface& interface);
    ~Game();

    void OnStart();
    void OnUpdate();
    bool IsReady() const;

    /// The user's club. It is empty until the profile has been built, which is before any other manager starts.
    model::Team& team() const;
    model::SaveData& save() const;
    /// By the server's clock.
    DateTime now() const;
    /// For criteria and placeholders about this career, at this moment.
    model::CriteriaContext criteriaContext() const;

    /// Puts every user record of a result, or a single record, into the save, and only then tells their watchers. New
    /// balances are announced last. Not for a result whose members are another club's records.
    template <class Result>
    void Apply(const Result& result)
    {
        const ArrivedRecords arrived(result);
        Replace(arrived.records);
        if (arrived.balances)
            OnBalances(*arrived.balances);
    }

    /// The same for a caller that hands the balances to the wallet itself.
    template <class Result>
    void ApplyRecords(const Result& result)
    {
        Replace(ArrivedRecords(result).records);
    }

    /// Calls the listener, with the former record or null, whenever a result has replaced the user's `T`.
    template <class T>
    void Watch(const Lifetime& owner, std::function<void(const T* former)> listener)
    {
        mOnRecordsReplaced.Connect(owner, [listener](const model::SaveData& arrived, const model::SaveData& former) {
            if (arrived.Field<T>())
                listener(former.Field<T>().get());
        });
    }

    /// The match that was shown has been left.
    void OnMatchEnd();
    /// A match has finished and has not been left yet.
    bool HasFinishedMatchOpen() const;

    /// Raised once, by the first update that finds every manager ready.
    Signal<> OnGameReady;
    /// A result has changed the wallet.
    Signal<const contract::FinanceModifyResult&> OnBalances;

    Application& application;
    /// The application's.
    AchievementManager& achievementManager;
    const std::unique_ptr<PlayerKVO> player;
    /// The match that is being shown, or was shown last. Null before the first.
    std::shared_ptr<engine::SimData> currentMatch;
    /// Who runs it, from its set-up until it is left; otherwise null.
    MatchHost* matchHost = nullptr;
    /// How the current match is presented.
    model::MatchMode matchMode;

    // The managers, in the order in which they start. A new one takes a line here and an include in Game.cpp.
    class NewGameManager& newGameManager = Add<NewGameManager>();
    class LeagueManager& leagueManager = Add<LeagueManager>();
    class QuickMatchManager& quickMatchManager = Add<QuickMatchManager>();
    class FinancesManager& financesManager = Add<FinancesManager>();
    class TeamManager& teamManager = Add<TeamManager>();
    class LeaderboardManager& leaderboardManager = Add<LeaderboardManager>();
    class GameStateManager& gameStateManager = Add<GameStateManager>();
    class NotificationsManager& notificationsManager = Add<NotificationsManager>();
    class StoreManager& storeManager = Add<StoreManager>();
    class TeamCustomisationManager& teamCustomisationManager = Add<TeamCustomisationManager>();
    class CareerXPManager& careerXPManager = Add<CareerXPManager>();
    class PackManager& packManager = Add<PackManager>();
    class FreeRewardManager& freeRewardManager = Add<FreeRewardManager>();
    class TrainingManager& trainingManager = Add<TrainingManager>();
    class NewsManager& newsManager = Add<NewsManager>();
    class MissionManager& missionManager = Add<MissionManager>();
    class LiveMatchManager& liveMatchManager = Add<LiveMatchManager>();
    class MarketplaceManager& marketplaceManager = Add<MarketplaceManager>();
    class AuctionManager& auctionManager = Add<AuctionManager>();
    class TacticsManager& tacticsManager = Add<TacticsManager>();
    class MatchPreparationManager& matchPreparationManager = Add<MatchPreparationManager>();
    class MatchManager& matchManager = Add<MatchManager>();
    class TradeChallengeManager& tradeChallengeManager = Add<TradeChallengeManager>();
    class EventStoreManager& eventStoreManager = Add<EventStoreManager>();
    class FitnessManager& fitnessManager = Add<FitnessManager>();
    class SquadService& squadService = Add<SquadService>();

    /// The managers' class names, in that order.
    std::vector<std::string> ManagerNames() const;

private:
    template <class T>
    T& Add();
    void Replace(const model::SaveData& arrived);

    bool StartManagers();
    void StartNextManagers();
    std::vector<const Manager*> PendingManagers() const;
    void WarnOfSlowStart();

    double mManagerStartLogTimer = 0;
    bool mHasLoggedManagerTimeout = false;
    model::ScopedVariable<std::function<model::CriteriaContext()>> mTextContext;
};

}
