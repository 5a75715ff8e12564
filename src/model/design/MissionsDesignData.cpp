/*
 * Holds the built-in mission rewards and resolves a mission's title, scheduled time and disabled
 * state. Rewards are written compactly as ranges, which the constructor expands into
 * `missionRewards`.
 */
#include "model/design/MissionsDesignData.h"

#include "foundation/text/Localisation.h"

namespace model
{
namespace
{

// Both ends of a range belong to it: {3, 3} covers one number and {32, 34} covers three. The
// numbers 9, 13 and 30 fall in no range.
constexpr RewardRange kRewards[] = {
    {0, 0, "Pack_silver_1"}, {1, 1, "Energy_1"},    {2, 2, "Energy_2"},        {3, 3, "SC_500"},
    {4, 4, "Fitness_1"},     {5, 5, "SC_500"},      {6, 6, "Energy_3"},        {7, 8, "SC_500"},
    {10, 11, "SC_500"},      {12, 12, "Energy_1"},  {14, 14, "Pack_silver_1"}, {15, 15, "Energy_5"},
    {16, 16, "Fitness_5"},   {17, 18, "SC_1000"},   {19, 19, "HC_10"},         {20, 20, "SC_1000"},
    {21, 21, "HC_10"},       {22, 22, "SC_1000"},   {23, 23, "HC_10"},         {24, 24, "SC_1000"},
    {25, 25, "HC_10"},       {26, 26, "Fitness_5"}, {27, 28, "SC_1000"},       {29, 29, "Energy_5"},
    {31, 31, "Pack_gold_1"}, {32, 34, "SC_200"},    {35, 35, "Energy_2"},      {36, 36, "Fitness_2"},
    {37, 37, "SC_200"},      {38, 38, "Energy_2"},  {39, 39, "Fitness_2"},     {40, 40, "Energy_2"},
    {41, 41, "SC_200"},      {42, 43, "SC_150"},    {44, 44, "Pack_gold_1"},   {45, 46, "Energy_2"},
    {47, 47, "SC_500"},      {48, 48, "Fitness_4"}, {49, 50, "SC_500"},
};

}

std::string MissionUpsell::GetTitle() const
{
    // The plain title is returned as it stands, without localisation, and may itself be empty.
    return challengeTitleID.empty() ? challengeTitle : Localisation::Localise(challengeTitleID);
}

std::optional<MissionSubEventData> MissionEvent::GetChallengeTime(int missionID) const
{
    // Missions share their sub-event type with the challenges, so the mission's id is found in
    // `challengeID`. An id that is not scheduled in this event matches nothing.
    return FirstScheduled(missions, [=](const auto& mission) { return mission.challengeID == missionID; });
}

MissionsDesignData::MissionsDesignData() : missionRewards(ExpandRewards(kRewards)) {}

bool MissionsDesignData::IsDisabled(int missionID, std::string_view applicationVersion) const
{
    return IsDisabledIn(disabledMissions, applicationVersion, missionID);
}

}
