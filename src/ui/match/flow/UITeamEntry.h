#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Elements.h"
#include "ui/controls/CountingLabels.h"
#include "ui/widgets/UITeamData.h"

#include <vector>

namespace engine
{
class BallState;
class SimData;
class SimTeam;
}

namespace ui
{

/// One wicket of an innings: the score and the over at which it fell.
class UIFallOfWicketEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    struct WicketEventData
    {
        const engine::BallState* ballState = nullptr;
        /// The side's runs and wickets up to and including that ball.
        int runs = 0;
        int wickets = 0;
    };

    void Setup(const WicketEventData& event);

private:
    scene::Label scoreLabel{this, "scoreLabel"};
    scene::Label overLabel{this, "overLabel"};
};

/// The wickets of a side's innings, in the order they fell.
class UIFallOfWicketWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using WicketEventData = UIFallOfWicketEntry::WicketEventData;

    void Setup(const engine::SimData& match, const engine::SimTeam& side);
    /// Only balls that the player has seen count, so a live list never runs ahead of the pictures.
    static std::vector<WicketEventData> BuildWicketEvents(const engine::SimData& match, const engine::SimTeam& side);

private:
    scene::Node container{this, "container"};
    scene::Many<UIFallOfWicketEntry> entries{this, "entries"};
};

/// One side's innings block: score, overs, run rate, extras, its role in the match, the winner's line and the fall of
/// wickets. Shared by the top bar, the notifications, the score card and the result dialog.
class UITeamEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// Without a match, the one being played.
    void Setup(const engine::SimTeam& side, const engine::SimData* match = nullptr);

    // The runs of the extras of each kind that the player has seen bowled at the side.
    static int CountNoBalls(const engine::SimData& match, const engine::SimTeam& side);
    static int CountWideBalls(const engine::SimData& match, const engine::SimTeam& side);
    static int CountLegByes(const engine::SimData& match, const engine::SimTeam& side);
    static int CountByes(const engine::SimData& match, const engine::SimTeam& side);

private:
    void SetupResultLine(const engine::SimData& match, const engine::SimTeam& side);
    void SetupExtras(const engine::SimData& match, const engine::SimTeam& side);

    scene::One<UITeamData> teamData{this, "teamData"};
    scene::Node scoreContainer{this, "scoreContainer"};
    scene::Label runsLabel{this, "runsLabel"};
    scene::Label runsLabels{this, "runsLabels"};
    scene::One<UIRunsTextLerpHelper> runsLerp{this, "runsLerp"};
    scene::Label wicketsLabel{this, "wicketsLabel"};
    scene::Label wicketsLabels{this, "wicketsLabels"};
    scene::Label runsWicketSeparatorLabel{this, "runsWicketSeparatorLabel"};
    scene::Label inningStateLabel{this, "inningStateLabel"};
    scene::Node battingContainers{this, "battingContainers"};
    scene::Node bowlingContainers{this, "bowlingContainers"};
    scene::Node playerContainers{this, "playerContainers"};
    scene::Node notBattedYetContainers{this, "notBattedYetContainers"};
    scene::Node currentlyBattingContainers{this, "currentlyBattingContainers"};
    scene::Node hasBattedContainers{this, "hasBattedContainers"};
    scene::Label oversLabel{this, "oversLabel"};
    scene::Label oversEndLabel{this, "oversEndLabel"};
    scene::Label oversBracesLabels{this, "oversBracesLabels"};
    scene::Label runRateLabel{this, "runRateLabel"};
    scene::Label runRateNumericLabel{this, "runRateNumericLabel"};
    scene::Label runRateNumericLabels{this, "runRateNumericLabels"};
    scene::Many<UIFloatTextLerpHelper> runRateLerps{this, "runRateLerps"};
    scene::Label runsLastOver{this, "runsLastOver"};
    scene::Label extrasLabels{this, "extrasLabels"};
    scene::Label extrasDescLabels{this, "extrasDescLabels"};
    scene::Label scoresLabels{this, "scoresLabels"};
    scene::Node wonContainer{this, "wonContainer"};
    scene::Label wonLabel{this, "wonLabel"};
    scene::Many<UIFallOfWicketWidget> fallOfWickets{this, "fallOfWickets"};
};

}
