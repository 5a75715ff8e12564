#pragma once

#include "ui/controls/UIBase.h"
#include "ui/widgets/UITeamData.h"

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
    bool IsReadyToContinue() const { return mIsReady; }
    void OnContinueButton() { mIsReady = true; }

private:
    void OnCreate() override;

    /// The winner of the toss.
    scene::One<UITeamData> teamData{this, "teamData"};
    scene::Label batStatusLabel{this, "batStatusLabel"};
    scene::Label homeName{this, "homeName"};
    scene::Label awayName{this, "awayName"};
    scene::Button continueButton{this, "introContinueButton"};
    bool mIsReady = true;
};

}
