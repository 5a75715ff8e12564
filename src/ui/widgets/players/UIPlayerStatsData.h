#pragma once

#include "model/save/PlayerStats.h"
#include "model/team/Team.h"
#include "platform/scene/Elements.h"

// A club's figures as its profile shows them.

namespace ui
{

/// A club's results, runs and wickets, streaks, attendance and the badges they have earned, over one period. A bot's
/// main figures are made up from its id, the same on every device and at every look.
class UIPlayerStatsData : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using StatType = model::StatType;
    ENUM(Achievement, oneYear, twoYear, threeYear, tenGameStreak, twentyGameStreak, thousandGoals, hundredGames,
         fiveHundredGames, thousandGames, hundredWins, thousandWins, fiveHundredLikes, fiveHundredCleanSheets, Count);

    void Setup(model::Team& inTeam, StatType inType);
    /// "-" for exactly 0.
    static void SetStatText(const scene::Label& text, float value, std::string_view format);
    void SetForUIPlayerProfileDialogBox(const model::Team& team, const model::PlayerStatsContainer& inStats);

    /// The figures that a bot shows, drawn from its backend id.
    static void GenerateBotStats(std::string_view botID, model::PlayerStatsContainer& stats);
    static bool IsEarned(Achievement badge, const model::PlayerStatsContainer& stats, double ageInDays);

private:
    void ShowAchievements(const model::PlayerStatsContainer& stats, double ageInDays);

    scene::Label matchCountLabel{this, "matchCountLabel"};
    scene::Label winRateLabel{this, "winRateLabel"};
    scene::Label winLabel{this, "winLabel"};
    scene::Label drawLabel{this, "drawLabel"};
    scene::Label lossesLabel{this, "lossesLabel"};
    scene::Label goalsScoredLabel{this, "goalsScoredLabel"};
    scene::Label goalsSufferedLabel{this, "goalsSufferedLabel"};
    scene::Label averageAttendanceLabel{this, "averageAttendanceLabel"};
    scene::Label longestWinStreakLabel{this, "longestWinStreakLabel"};
    scene::Label longestUnbeattenStreakLabel{this, "longestUnbeattenStreakLabel"};
    scene::Image winsFill{this, "winsFill"};
    scene::Image drawsFill{this, "drawsFill"};
    scene::Image lossesFill{this, "lossesFill"};
    scene::Node achievementContainers{this, "achievementContainers"};
    scene::Label championshipLabel{this, "championshipLabel"};
    scene::Label openLabel{this, "openLabel"};
    scene::Label matchPlayedLabel{this, "matchPlayedLabel"};
    scene::Label winLossLabel{this, "winLossLabel"};
    scene::Label runForAgainstLabel{this, "runForAgainstLabel"};
    scene::Label quickmatchPlayedLabel{this, "quickmatchPlayedLabel"};
    scene::Label quickmatchWinLossLabel{this, "quickmatchWinLossLabel"};
    scene::Label quickmatchRunForAgainstLabel{this, "quickmatchRunForAgainstLabel"};
    scene::Label runRateLabel{this, "runRateLabel"};
};

/// A stat on a bar, with the value that it would reach.
class UIStatWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void SetupLabel(const std::string& text) const { statLabel.SetText(text); }
    void Setup(float current01, float target01, float multiplier) const;

private:
    scene::Label statLabel{this, "statLabel"};
    scene::Label statAmountLabel{this, "statAmountLabel"};
    scene::Label statDeltaLabel{this, "statDeltaLabel"};
    scene::Image predictedBacking{this, "predictedBacking"};
    scene::Image currentFill{this, "currentFill"};
    scene::Image predictedFill{this, "predictedFill"};
};

/// Where a club's details go: its ground's name and size, when it was founded and its country.
class UIClubDetailsData : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

private:
    scene::Label stadiumName{this, "stadiumName"};
    scene::Label dateFounded{this, "dateFounded"};
    scene::Label stadiumCapacity{this, "stadiumCapacity"};
    scene::Label countryText{this, "countryText"};
    scene::Image countryFlag{this, "countryFlag"};
};

}
