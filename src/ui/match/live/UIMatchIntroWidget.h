#pragma once

#include "ui/framework/UIBase.h"

namespace engine
{
class SimData;
}

namespace ui
{

/// The toss, shown before the first ball of a quick match until the player goes on.
class UIMatchIntroWidget : public UIBase
{
public:
    using UIBase::UIBase;

    void Show(const engine::SimData& match);
    void Hide();
    /// The player has gone on.
    bool isReady() const { return mReady; }

private:
    void OnCreate() override;

    scene::Label tossLabel{this, "tossLabel"};
    scene::Label homeName{this, "homeName"};
    scene::Label awayName{this, "awayName"};
    scene::Button continueButton{this, "introContinueButton"};
    bool mReady = true;
};

}
