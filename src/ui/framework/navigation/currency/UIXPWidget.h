#pragma once

#include "platform/scene/Elements.h"

namespace game
{
class Game;
}

namespace ui
{

/// The player's tier, the way to the next level, and how many rewards wait to be claimed.
class UIXPWidget : public scene::Behaviour
{
public:
    enum class State
    {
        Incomplete,
        /// The top of the career road.
        Complete,
    };

    using Behaviour::Behaviour;

    /// Shows the career's record, as soon as there is one.
    void Setup();
    void SetupMetaData();
    /// Shows so many points within the current level.
    void OnValueChange(int newValue) const;

    const scene::Animator animator{this, "animator"};

private:
    scene::Label tierLabel{this, "tierLabel"};
    scene::Image tierImage{this, "tierImage"};
    scene::Label currentPoints{this, "currentPoints"};
    scene::Label targetPoints{this, "targetPoints"};
    scene::Image progressBar{this, "progressBar"};
    scene::Node claimContainer{this, "claimContainer"};
    scene::Label claimAmount{this, "claimAmount"};
    void ShowFirstRecord(game::Game& game);

    scene::Node m_StateObjects{this, "stateObject"};
    Lifetime mFollowingGames;
    Lifetime mAwaitingRecord;
};

}
