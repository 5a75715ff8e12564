#pragma once

#include <functional>

namespace game
{

/// The tutorial overlay.
class Tutorial
{
public:
    /// The tutorial that leads a new club through its first match.
    static constexpr int kGuidedTutorialID = 1;

    virtual ~Tutorial() = default;

    virtual void LoadScene(std::function<void()> onComplete) = 0;
    /// Starts a tutorial at its saved checkpoint, or else at its first step.
    virtual void StartTutorial(int tutorialID, std::function<void()> onEnd) = 0;
    virtual bool isTutorialActive() const = 0;
    /// Before a reload frees the interface: lets go of the running tutorials without their end actions, and keeps their
    /// progress for the next game, which takes them up again.
    virtual void OnReload() = 0;
    /// Drops the running tutorials without their end actions: the next career's tutorials start afresh.
    virtual void OnCareerEnded() = 0;
};

}
