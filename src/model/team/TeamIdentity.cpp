/*
 * Decides how a club looks and makes up names for clubs and people. Shirt colours belong to the
 * emblem chosen in the customisation record, while kits come from a database of their own.
 * GetTeamShirtColours compares home shirts with the user's team to settle on home or away, and
 * GetTeamColor starts from that choice and searches the shirt's details if it is still too close.
 * The random names are drawn from the FootballStats tables or end in random digits.
 */
#include "model/team/Team.h"

#include "foundation/util/Collections.h"
#include "model/databases/Databases.h"
#include "model/databases/FootballStats.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "model/save/TeamCustomisationUserData.h"
#include "platform/core/Unicode.h"

namespace model
{
namespace
{

/// Colours nearer than this are hard to tell apart.
constexpr float kClashDistance = 0.4f;
/// An emblem whose shirt is no more opaque than this has no shirt of its own.
constexpr float kNoShirtAlpha = 0.1f;

// Both lengths count UTF-16 units. A name of 22 stays whole, while one of 23 is cut to 21.
constexpr size_t kLongestName = 22;
constexpr size_t kCutNameLength = 21;

const TeamEmblemDatabase& Emblems()
{
    return Databases::instance().teamEmblemDatabase();
}

std::string FiveRandomDigits()
{
    // Starting at 10,000 rules out shorter numbers, so no padding with zeros is needed.
    return std::to_string(RandomUtility::GetRandom(10'000, 100'000));
}

}

int Team::emblemID() const
{
    // Emblem 0 stands in for a club without a customisation record.
    return teamCustomisationUserData() ? teamCustomisationUserData()->selectedEmblemID : 0;
}

const ShirtColours& Team::GetTeamShirtColours(int emblemID, bool away)
{
    const TeamEmblemComponent& emblem = Emblems().GetEntry(emblemID).data;
    // The home shirt's opacity decides for both shirts, so asking for the away colours of such an
    // emblem gives the default as well.
    if (emblem.shirtColours.PrimaryColour.a <= kNoShirtAlpha)
        return Emblems().defaultShirtColours;
    return away ? emblem.awayColours : emblem.shirtColours;
}

const ShirtColours& Team::GetTeamShirtColours(const TeamCustomisationUserData& customisation, bool away)
{
    return GetTeamShirtColours(customisation.selectedEmblemID, away);
}

const ShirtColours& Team::GetTeamShirtColours(const Team& userTeam) const
{
    const auto homeColour = [](const Team& team) { return GetTeamShirtColours(team.emblemID(), false).PrimaryColour; };
    // Home shirts are compared whichever is worn in the end. A distance of 0.3 is a clash, and one
    // equal to the limit is not.
    const bool clashes = GameUtility::GetColorDistance(homeColour(*this), homeColour(userTeam)) < kClashDistance;
    return GetTeamShirtColours(emblemID(), clashes && !KeepsColoursBeside(userTeam));
}

Color Team::GetTeamColor(const Team& userTeam) const
{
    const ShirtColours& shirt = GetTeamShirtColours(userTeam);
    const Color usersColour = GetTeamShirtColours(userTeam.emblemID(), false).PrimaryColour;
    // The user's team has to be let through first: its distance from its own colour is 0, which
    // would otherwise count as a clash.
    if (KeepsColoursBeside(userTeam) ||
        GameUtility::GetColorDistance(usersColour, shirt.PrimaryColour) >= kClashDistance)
        return shirt.PrimaryColour;

    // Reached when even the chosen shirt is too near the user's. The first detail in stored order
    // that stands apart wins, and black is the last resort.
    for (const SecondaryDetailColour& detail : shirt.ShirtSecondaryDetails)
        if (GameUtility::GetColorDistance(usersColour, detail.Colour) > kClashDistance)
            return detail.Colour;
    return kBlack;
}

Color Team::GetTeamColor(const TeamCustomisationUserData& customisation)
{
    return Emblems().GetEntry(customisation.selectedEmblemID).data.componentColour;
}

Color Team::GetTeamColor(const TeamKitDatabaseEntry& kit, bool secondary)
{
    return secondary ? kit.secondaryColour : kit.primaryColour;
}

Color Team::GetComponentColor() const
{
    const auto& customisation = teamCustomisationUserData();
    // The entry is checked first because GetTeamColor looks the emblem up without asking whether
    // it exists.
    return customisation && Emblems().HasEntry(customisation->selectedEmblemID) ? GetTeamColor(*customisation) : kBlack;
}

const TeamKitDatabaseEntry* Team::GetKit() const
{
    const TeamKitDatabase& kits = Databases::instance().teamKitDatabase();
    const TeamKitDatabaseEntry* kit = nullptr;
    if (const auto& customisation = teamCustomisationUserData())
        kit = kits.GetEntry(isHomeTeam ? customisation->selectedKitStyleID : customisation->selectedAwayKitStyleID);
    // A style that is not found falls back to style 0, just as a missing record does. Callers
    // should still allow for null, as GetGKTeamColor does.
    return kit ? kit : kits.GetEntry(0);
}

Color Team::GetGKTeamColor() const
{
    const TeamKitDatabaseEntry* kit = GetKit();
    return !kit ? kBlack : useSecondaryKit ? kit->secondaryGKColours : kit->primaryGKColours;
}

std::string Team::GetRandomName()
{
    return "Guest Team" + FiveRandomDigits();
}

std::string Team::GetRandomUsername()
{
    return "Guest Player" + FiveRandomDigits();
}

Team::ClubName Team::GetRandomClubName()
{
    const auto& countries = FootballStats::teamNames();
    // The country is drawn first and the name from that country's list alone, so the two belong
    // together. Indexing from begin() needs a container with random-access iterators.
    const auto& [country, names] = countries.begin()[RandomUtility::GetRandomRange(0, LastIndexToPick(countries))];
    return {GetRandomName(names), country};
}

std::string Team::GetRandomName(std::span<const std::string_view> names)
{
    const std::string_view name = RandomUtility::GetRandomElement(names);
    // Length is not measured in bytes: an accented letter that takes two bytes in UTF-8 can count
    // as one here.
    return Utf16Length(name) > kLongestName ? Utf16Prefix(name, kCutNameLength) : std::string(name);
}

std::string Team::GetRandomTownName()
{
    return std::string(RandomUtility::GetRandomElement(FootballStats::teamNames().at(Country::England)));
}

std::string Team::GetRandomManagerName()
{
    const auto firstNames = FootballStats::randomManagerFirstName();
    const auto lastNames = FootballStats::randomManagerLastName();
    const std::string first(GetRandomElement(firstNames));
    const std::string last(GetRandomElement(lastNames));
    // TeamUserData's RandomManager splits the full name at spaces again, so the separator has to
    // stay a space.
    return first + " " + last;
}

}
