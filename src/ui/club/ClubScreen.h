#pragma once

#include "ui/framework/UIScreen.h"
#include "ui/widgets/UIFanApprovalWidget.h"
#include "ui/widgets/UITeamData.h"
#include "ui/widgets/UITrophyEntry.h"

namespace ui
{

/// The club at a glance: its card with its tier, one trophy for each competition with the times it has been won, and
/// what the fans think of the club. The card leads to the editors of the club's look and of its names.
class ClubScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    void OnEnter() override;

private:
    void OnCreate() override;

    scene::One<UITeamData> teamData{this, "teamData"};
    scene::Many<UITrophyEntry> trophyEntries{this, "trophyEntries"};
    scene::One<UIFanApprovalWidget> fanApprovalWidget{this, "fanApprovalWidget"};
    scene::Button editLookButton{this, "editLookButton"};
    scene::Button editClubButton{this, "editClubButton"};
};

}
