#pragma once

#include "game/BaseGameManager.h"
#include "model/save/MatchPreparationUserData.h"

namespace contract
{
struct UserMatchPrepUpdateResult;
}

namespace game
{

/// Follows the tasks that get the side ready for its next league or play-off fixture, and reports those that are done.
/// It is inert between seasons and while a league match is being played.
class MatchPreparationManager final : public BaseGameManager
{
public:
    using MatchPrepCategory = model::MatchPrepCategory;
    using State = model::PreparationLevel;

    explicit MatchPreparationManager(Game& game);

    void OnStart() override;

    /// Reports, in one call, those of the categories whose criteria have come to hold. None stands for all.
    void CheckCompletion(std::vector<MatchPrepCategory> categories);
    /// Reports a task that the player has just done. Without anything to report, the completion does not run.
    void MarkMatchPrepAsCompleted(MatchPrepCategory category, std::function<void()> onCompletion = {});

    bool IsCategoryClaimed(MatchPrepCategory category) const;
    /// Also 0 while a check waits for its answer.
    float GetPreparedness01() const;
    State GetPlayerPreparationLevel() const { return model::GetPreparationLevel(GetPreparedness01()); }

    /// After the answer to every report.
    Signal<> OnPreparednessUpdated;

private:
    bool IsPreparing() const;
    std::optional<int> NextRound() const;
    bool IsNewlyMet(MatchPrepCategory category) const;
    void OnRecord(const model::MatchPreparationUserData* former) const;
    void OnMatchPrepUpdated(const std::shared_ptr<contract::UserMatchPrepUpdateResult>& result);

    bool m_WaitingForResponse = false;
    DateTime mPausedUntil;
};

}
