#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Elements.h"

namespace engine
{
class SimData;
class SimTeam;
}

namespace ui
{

/// One side's compact score: rating, overs, score and run rate, or that it has yet to bat.
class UITeamScoreData : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const engine::SimData& match, const engine::SimTeam& side);

private:
    scene::Label teamOvrLabel{this, "teamOvrLabel"};
    scene::Node battedContainer{this, "battedContainer"};
    scene::Label oversLabel{this, "oversLabel"};
    scene::Label scoreLabel{this, "scoreLabel"};
    scene::Label runRateLabel{this, "runRateLabel"};
    scene::Node battingContainers{this, "battingContainers"};
    scene::Node bowlingContainers{this, "bowlingContainers"};
    scene::Node yetToBatContainer{this, "yetToBatContainer"};
    scene::Label yetBatOversLabel{this, "yetBatOversLabel"};
    scene::Label yetBatScoreLabel{this, "yetBatScoreLabel"};
    scene::Label yetBatLabel{this, "yetBatLabel"};
};

/// The winner's banner: who won, by how much, and whether that was the player.
class UIMatchWinnerWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// For a finished match.
    void Setup(const engine::SimData& match);

private:
    scene::Label winnerTeamLabel{this, "winnerTeamLabel"};
    scene::Label winnerLabel{this, "winnerLabel"};
    scene::Node wonPlayerState{this, "wonPlayerState"};
    scene::Node lossPlayerState{this, "lossPlayerState"};
};

}
