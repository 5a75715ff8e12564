/*
 * Turns a stored fixture and its result into winners, rates, score texts and margins. MatchHistory
 * knows only a home and an away side, and MatchData maps team ids to those sides before asking it.
 * ParseIDs has to run before x and y are compared with backend ids, because until then they may
 * hold short keys.
 */
#include "model/competitions/MatchData.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/FloatMath.h"
#include "foundation/util/TextHash.h"

#include <fmt/core.h>

namespace model
{

namespace
{

// The same in every match format.
constexpr int kBallsPerOver = 6;
constexpr int kWicketsPerInnings = 10;

constexpr TextId kWonByWickets = MainText(3565);
constexpr TextId kWonByRuns = MainText(3566);

std::string ScoreText(int runs, float wickets)
{
    return wickets == kWicketsPerInnings ? fmt::format("{}-All Out", runs) : fmt::format("{}-{}", runs, wickets);
}

std::string MarginText(TextId text, double margin)
{
    return Localisation::Localise(text, {.intValue1 = FloatMath::TruncateToInt(margin)});
}

}

MatchResult MatchHistory::GetResult(bool isHome) const
{
    if (x == y)
        return MatchResult::Draw;
    return GetRuns(isHome) > GetRuns(!isHome) ? MatchResult::Win : MatchResult::Lose;
}

float MatchHistory::GetOvers(bool isHome, bool inLegalBallsFormat) const
{
    const float overs = isHome ? xO : yO;
    return inLegalBallsFormat ? ConvertOversToLegalBallsFormat(overs) : overs;
}

float MatchHistory::GetAverageRunRate(bool isHome) const
{
    // A side that faced no ball has 0 overs, and this test keeps the division from giving infinity
    // or NaN.
    const float overs = GetOvers(isHome);
    return overs == 0 ? 0 : static_cast<float>(GetRuns(isHome)) / overs;
}

float MatchHistory::ConvertOversToLegalBallsFormat(float overs)
{
    const float wholeOvers = std::trunc(overs);
    // Rounding absorbs the float error of stored fractions: 3.3333 overs leave about 1.9998 balls,
    // which become 2 and give 3.2.
    const float balls = std::nearbyint((overs - wholeOvers) * kBallsPerOver);
    return wholeOvers + balls / 10;
}

std::string MatchHistory::GetHomeScore() const
{
    return ScoreText(x, xWT);
}

std::string MatchHistory::GetAwayScore() const
{
    return ScoreText(y, yWT);
}

std::string MatchHistory::GetResultStatement() const
{
    // The side that batted second wins by the wickets it has left, so a chase won with 7 down
    // gives 10 - 7 = 3. Otherwise the margin is the difference in runs.
    const bool homeChased = !xBF;
    if (GetResult(homeChased) == MatchResult::Win)
        return MarginText(kWonByWickets, kWicketsPerInnings - std::trunc(GetWicketsTaken(homeChased)));
    // Subtracting as doubles, which hold every 32-bit integer exactly, cannot overflow.
    return MarginText(kWonByRuns, static_cast<double>(GetRuns(!homeChased)) - GetRuns(homeChased));
}

void MatchData::ParseIDs(const TeamKeys& keys)
{
    // A side without an entry in the map keeps its text, so an unknown or empty team stays as it
    // was.
    for (std::string* side : {&x, &y})
        if (const auto found = keys.find(*side); found != keys.end())
            *side = found->second;
}

std::string MatchData::GetWinner() const
{
    if (GetResult(y) == MatchResult::Win)
        return y;
    return GetResult(x) == MatchResult::Win ? x : std::string();
}

bool MatchData::EqualsBaseData(const MatchData& other) const
{
    return id == other.id && x == other.x && y == other.y && r == other.r;
}

int32_t MatchData::GetSeed() const
{
    // Addition ignores order, so swapping home and away gives the same seed. The sum is unsigned
    // because it may wrap, which would be undefined for signed integers.
    return static_cast<int32_t>(static_cast<uint32_t>(TextHash(x)) + static_cast<uint32_t>(TextHash(y)));
}

}
