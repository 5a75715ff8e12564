#pragma once

#include "model/save/PlayerUserData.h"
#include "platform/scene/Elements.h"

namespace ui
{

/// What the fans think of the club, and the place in the league that they expect.
class UIFanApprovalWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// Null counts as an approval of `Good`.
    void Setup(const model::PlayerUserData* inPlayerUserData);
    model::FanApproval approval() const { return mApprovalRating; }

private:
    scene::Label approvalRatingLabel{this, "approvalRatingLabel"};
    scene::Label leagueTargetPositionLabel{this, "leagueTargetPositionLabel"};
    model::FanApproval mApprovalRating = model::FanApproval::Count;
};

/// "1st", "2nd", "3rd" or "4th" as the sheet writes them, for a place counted from 0.
std::string OrdinalOf(int place);

}
