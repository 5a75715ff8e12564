#pragma once

#include "model/competitions/SeasonTypes.h"
#include "ui/controls/UIBase.h"
#include "ui/widgets/UITeamData.h"

#include <functional>

namespace engine
{
class SimData;
}

namespace ui
{

/// The end of a match at a glance: each side's score, run rate and overs, who won and by how much, and what the
/// match paid the player's club.
class UIMatchCompleteWidget : public UIBase
{
public:
    using UIBase::UIBase;
    using Action = std::function<void()>;

    void OnStart() override;
    void Show(const engine::SimData& match, bool isQuickmatch, Action onContinue);
    void SetupRewards(bool isQuickmatch, model::MatchResult result);
    /// Runs the stored action once; a second press finds none.
    void OnContinueButton();

    /// The amounts that a result pays at the player's tier.
    struct Rewards
    {
        int softCurrency = 0;
        int experience = 0;
        int eventTokens = 0;
        std::string textId;
    };
    static Rewards RewardsFor(bool isQuickmatch, model::MatchResult result);

private:
    scene::Button continueButton{this, "continueButton"};
    scene::Label resultDescription{this, "resultDescription"};
    scene::Many<scene::Label> overLabels{this, "overLabels"};
    scene::Many<scene::Label> resultLabels{this, "resultLabels"};
    scene::Many<scene::Label> runRate{this, "runRate"};
    scene::Many<UITeamData> teamData{this, "teamData"};
    scene::Node wonContainers{this, "wonContainers"};
    scene::Node lostContainers{this, "lostContainers"};
    scene::Node drawContainers{this, "drawContainers"};
    scene::Node showIfTutorialContainers{this, "showIfTutorialContainers"};
    scene::Node hideIfTutorialContainers{this, "hideIfTutorialContainers"};
    scene::Node scContainer{this, "scContainer"};
    scene::Label scText{this, "scText"};
    scene::Label scAmount{this, "scAmount"};
    scene::Node xpContainer{this, "xpContainer"};
    scene::Label xpText{this, "xpText"};
    scene::Label xpAmount{this, "xpAmount"};
    scene::Node eventStoreTokenContainer{this, "eventStoreTokenContainer"};
    scene::Label eventStoreTokenText{this, "eventStoreTokenText"};
    scene::Image eventStoreTokenIcon{this, "eventStoreTokenIcon"};
    scene::Label eventStoreTokenAmount{this, "eventStoreTokenAmount"};
    Action mContinueAction;
};

}
