#pragma once

#include "game/BaseGameManager.h"
#include "model/team/FitnessUserData.h"

namespace game
{

/// Keeps the cards' fitness current: it has the backend apply the recovery that is due, and buys a quicker one.
class FitnessManager final : public BaseGameManager
{
public:
    explicit FitnessManager(Game& game);

    void OnStart() override;

    /// An empty record stands in for a missing one. It lasts until the next result.
    const model::FitnessUserData& data() const;
    model::PlayerFitnessData GetFitnessData(const model::Cricketer& cricketer) const;

    /// Screens ask this every frame, so it is false for a while after an update that failed or came too early.
    bool ShouldRecoverTimers() const;
    /// Dropped, with its action, while another is under way.
    void UpdateSquadTimers(bool showLoading, std::function<void()> action = {});
    bool IsUpdatingTimers() const { return mRequestingRecoverTimer; }
    /// Spends a tea break, unless an advert has been watched.
    void RequestRecoverFitness(const std::string& uid, bool watchedAd, std::function<void()> callback = {});

private:
    void EndTimerRequest();

    bool mRequestingRecoverTimer = false;
    DateTime mPausedUntil;
};

}
