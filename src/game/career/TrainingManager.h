#pragma once

#include "game/BaseGameManager.h"
#include "model/save/TrainingUserData.h"

namespace contract
{
struct TrainingResult;
}

namespace model
{
class Cricketer;
}

namespace game
{

/// Starts, rushes and collects the sessions that raise a card's focus at the cost of its fitness. A completion runs
/// after the squad has been rebuilt, and never for a call that failed.
class TrainingManager final : public BaseGameManager
{
public:
    using State = model::TrainingState;

    explicit TrainingManager(Game& game);

    void OnStart() override;

    /// An empty record stands in for a missing one. It lasts until the next result.
    const model::TrainingUserData& data() const;
    bool IsCricketerTraining(std::string_view uid) const { return data().IsCricketerTraining(uid); }
    bool IsCricketerTraining(const model::Cricketer* cricketer) const;
    model::PlayerFocusData GetFocusData(const model::Cricketer& cricketer) const;

    void StartTraining(int slotIndex, const model::Cricketer& cricketer, model::TrainingLength length,
                       std::function<void()> callback = {});
    /// Influence ends the session and collects it; an advert shortens it. Without a session, only refreshes the screen.
    void RushTraining(const std::string& uid, bool watchAd, std::function<void()> callback = {});
    void CompleteTraining(const std::string& uid, std::function<void()> callback = {});

private:
    void OnPlayerTrainingResult(const contract::TrainingResult& result, const std::function<void()>& callback);
};

}
