#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Elements.h"

namespace ui
{

/// The player's and the opponent's chance of winning on one slider. It follows the rate that it is given, and
/// shows it anew, with its reveal, once that has moved by more than a percentage point.
class UIWinRateWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// From 0 to 1.
    void SetPlayerWinRate(float rate) { mPlayerCurrentWinRate = rate; }
    float shownWinRate() const { return mPreviousWinRateShowToPlayer; }

private:
    void OnCreate() override;
    void Step();

    scene::Animator animator{this, "animator"};
    scene::Label playerWinRate{this, "playerWinRate"};
    scene::Label opponentWinRate{this, "opponentWinRate"};
    scene::Slider slider{this, "slider"};
    float mPreviousWinRateShowToPlayer = 0;
    float mPlayerCurrentWinRate = 0;
};

}
