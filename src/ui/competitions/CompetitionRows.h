#pragma once

#include "model/cards/RewardItemData.h"
#include "model/competitions/MatchHistoryEntry.h"
#include "model/competitions/SeasonTypes.h"
#include "model/databases/career/CompetitionsDatabase.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Elements.h"
#include "ui/controls/GridList.h"
#include "ui/widgets/UICompetitionsData.h"
#include "ui/widgets/UILeagueData.h"
#include "ui/widgets/UIPack.h"

#include <span>

namespace model
{
class Team;
struct LeagueUserData;
}

namespace ui
{

/// One prize of a competition: money, influence, experience or a pack, with its icon.
class UICompetitionsRewardsEntry : public scene::Behaviour
{
public:
    using ItemType = model::CompetitionItemType;
    using Behaviour::Behaviour;

    /// A prize as the competitions' table gives it: its kind and its value as text.
    void Setup(ItemType itemType, const std::string& value);
    void Setup(const model::RewardItemData& rewardItem);
    void Show() const;
    void Hide() const;

private:
    scene::Label headerLabel{this, "headerLabel"};
    scene::Label rewardLabel{this, "rewardLabel"};
    scene::One<UIPack> packData{this, "packData"};
    /// One for each kind of prize, in its order.
    scene::Many<scene::Node> iconSprites{this, "iconSprites"};
    scene::Many<scene::Node> rewardIconSprites{this, "rewardIconSprites"};
};

/// When a competition starts again, and whether the club has a place in it.
class UILeagueQualificationEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup();
    /// "2 days", "3 hours": the largest unit that the time fills well, rounded up.
    static std::string TimeToStartText(TimeSpan time);

private:
    model::Competition competition() const;

    scene::One<UICompetitionsData> competitionData{this, "competitionData"};
    scene::Node qualifiedContainer{this, "qualifiedContainer"};
    scene::Node notQualifiedContainer{this, "notQualifiedContainer"};
    scene::Many<scene::Node> competitionContainers{this, "competitionContainers"};
    scene::Label timeToNextCupLabel{this, "timeToNextCupLabel"};
};

/// A club's league tier card.
class UILeagueInformationWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::Team& team);

private:
    scene::One<UILeagueData> leagueData{this, "leagueData"};
};

/// One line of a run of matches: which game it was and its score, the home side first.
class UIMatchHistoryEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// `matchIndex` counts from 0; the line names the game from 1.
    void Setup(const model::MatchHistoryEntry& entry, int matchIndex);

private:
    scene::Label gameLabel{this, "gameLabel"};
    scene::Label scoreLabel{this, "scoreLabel"};
    scene::Label scorersLabel{this, "scorersLabel"};
};

/// A result in one letter, as a run of form shows it: W, D or L.
class UIWinLossEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(model::MatchResult result);
    /// The first letter of the result's name; C for `Count`.
    static std::string Letter(model::MatchResult result);

private:
    scene::Label label{this, "label"};
};

/// A friend's row, with the portrait that the friend's profile brings.
class UILeagueFriendEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void OnImageGained(const scene::Sprite& sprite) const { profileImage.SetSprite(sprite); }

private:
    scene::Image profileImage{this, "profileImage"};
};

}
