#pragma once

#include "ui/framework/UIDialogBox.h"
#include "ui/framework/tutorial/TutorialActions.h"
#include "ui/widgets/UICompetitionsData.h"
#include "ui/widgets/UILeagueData.h"

#include <functional>

namespace ui
{

/// The invitation into the career league. Closing it runs the given action once; the buttons stay off until it is
/// opened again, so that a second press cannot join twice. The tutorial keeps it on screen until the league is set up.
class UIJoinLeagueDialogBox : public UIDialogBox, public ITutorialDialog
{
public:
    using UIDialogBox::UIDialogBox;

    void Open(std::function<void()> callback, bool hideDialogBox) override;

    /// The player has to answer it.
    bool ClosesOnBackKey() const override { return false; }

protected:
    void OnCloseButton() override;

private:
    void ShowLeague() const;

    scene::Label leagueText{this, "leagueText"};
    scene::Image leagueIcon{this, "leagueIcon"};
    std::function<void()> mCallback;
    bool mHideDialogBox = false;
};

/// The player's league tier with its badge.
class UILeagueInfoDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    void OnStart() override;
    /// Closes the dialog on the way to the tiers.
    void OnAllTiersButton();
    void Show() override;

private:
    scene::One<UILeagueData> leagueData{this, "leagueData"};
    scene::One<UICompetitionsData> competitionsData{this, "competitionsData"};
    scene::Button allTiersButton{this, "allTiersButton"};
    /// How a season goes, with the places that go up.
    scene::Label seasonText{this, "seasonText"};
};

}
