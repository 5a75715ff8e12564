#pragma once

#include "model/databases/CompetitionTypes.h"
#include "platform/scene/Elements.h"
#include "ui/widgets/UICompetitionsData.h"

namespace model
{
class Team;
}

namespace ui
{

/// A trophy drawn in a club's colours: the piece of a league tier or of a competition, with a ribbon in the club's
/// two colours and an engraving.
class Trophy : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void ApplyTeamColour(scene::Tint primary, scene::Tint secondary);
    /// The club's own colours, or a neutral ribbon without a club.
    void ApplyTeamColour(const model::Team* team);
    /// Paints one coloured part of the trophy with the two colours.
    static void SetMaterialTeamColours(const scene::Image& material, scene::Tint primary, scene::Tint secondary);
    /// Nothing changes without an engraving in the layout.
    void SetText(const std::string& text);
    /// Shows exactly the piece of that league tier.
    void SetCenterPeice(int leagueTierID);
    /// Shows the piece of a competition other than the career league.
    void SetCompetitionPiece(model::Competition competition);

private:
    void OnCreate() override;

    /// The parts painted in the club's colours.
    scene::Many<scene::Image> teamColourMaterials{this, "teamColourMaterials"};
    scene::Label Text{this, "Text"};
    /// One piece a league tier, by its `ID`.
    scene::Many<scene::Image> CenterPieces{this, "CenterPieces"};
    scene::Image competitionPiece{this, "competitionPiece"};
};

/// The trophy of one competition with how often the club has won it. Its button opens the trophy cabinet on that
/// competition.
class UITrophyEntry : public scene::Behaviour
{
public:
    using Competition = model::Competition;
    using Behaviour::Behaviour;

    /// Without a team, the player's club.
    void Setup(Competition competition, bool isTopLeague, const model::Team* team = nullptr);
    /// The trophy of one league tier, as the cabinet shows it beside the others. It counts no wins.
    void SetupLeagueTierTrophy(int leagueID, const model::Team* team = nullptr);

    Competition competition() const { return mCompetition; }
    bool isTopLeague() const { return mIsTopLeague; }
    int wins() const { return mWins; }

private:
    void OnCreate() override;
    void ShowWins();

    scene::Label leagueName{this, "leagueName"};
    scene::Label winCount{this, "winCount"};
    scene::Button button{this, "button"};
    scene::One<UICompetitionsData> competitionsData{this, "competitionsData"};
    scene::One<Trophy> trophy{this, "trophy"};
    scene::Node noWinsContainer{this, "noWinsContainer"};
    scene::Node winsContainer{this, "winsContainer"};
    scene::Node nonLeagueContainers{this, "nonLeagueContainers"};

    Competition mCompetition = Competition::CareerLeague;
    bool mIsTopLeague = false;
    int mWins = 0;
};

}
