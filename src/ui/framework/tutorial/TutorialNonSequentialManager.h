#pragma once

#include "platform/core/Lifetime.h"
#include "ui/framework/tutorial/TutorialData.h"

#include <functional>

namespace model
{
struct TutorialPlayerData;
}

namespace ui
{

/// Runs every enabled tutorial that the player has not completed, side by side and a step at a time, and keeps their
/// progress in the player's record on the backend. These explain a screen the first time the player meets it.
class TutorialNonSequentialManager
{
public:
    TutorialNonSequentialManager();
    ~TutorialNonSequentialManager();

    void Start(TutorialManager& manager);
    void OnUpdate();
    bool HasAnyTutorialActive() const { return !mActiveTutorials.empty(); }
    bool IsTutorialActive(int id) const;
    /// The stored progress, or null.
    const model::TutorialSaveData* TryGetTutorialData(int id) const;
    /// Sends the whole record. The callback runs when the backend has answered.
    void TrySaveData(std::function<void()> callback = {});
    /// Before the next game starts.
    void Clear();

private:
    void TryLoadData();
    void BuildActiveTutorialsData();

    std::shared_ptr<model::TutorialPlayerData> mPlayerData;
    /// In the asset's order.
    std::vector<TutorialProgress> mActiveTutorials;
    TutorialManager* mManager = nullptr;
    Lifetime mLifetime;
};

}
