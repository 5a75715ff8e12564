/*
 * Names a round by its distance from the last one, falling back to its number.
 */
#include "model/competitions/RoundText.h"

#include "foundation/text/Localisation.h"

namespace model
{
namespace
{

/// The final, and the two rounds before it.
constexpr TextId kLastRounds[] = {FrontendText(10001464), FrontendText(10001465), FrontendText(10001466)};
constexpr TextId kRound = FrontendText(10001211);

}

std::string GetRoundText(int round, int roundMax)
{
    // The 64-bit subtraction cannot overflow, and a round past the last counts as the final. With
    // roundMax 5, round 4 leaves 1 and picks the second text, while round 2 leaves 3 and is shown
    // as number 3.
    const int64_t roundsToGo = std::max<int64_t>(int64_t{roundMax} - round, 0);
    if (roundsToGo < std::ssize(kLastRounds))
        return Localisation::Localise(kLastRounds[roundsToGo]);
    return Localisation::Localise(kRound) + " " + std::to_string(round + 1);
}

}
