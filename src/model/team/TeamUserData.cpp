/*
 * Founds a club where the team record is missing, and tells which country a club belongs to. In
 * Validate the order matters: the club's name is drawn together with a country, which passes to
 * the manager and from him to the club's nationality.
 */
#include "model/team/TeamUserData.h"

#include "foundation/text/Words.h"
#include "foundation/util/Collections.h"
#include "model/databases/Databases.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "model/team/Team.h"

namespace model
{
namespace
{

Person RandomManager(Country country)
{
    const std::string fullName = Team::GetRandomManagerName();
    const auto words = Split(fullName, ' ');
    Person manager;
    manager.SetFirstName(words.front());
    manager.SetLastName(words.back());
    // Turns UK into England, and the new club's nationality follows because it is read back from
    // the manager.
    manager.SetCountry(country == Country::UK ? Country::England : country);
    return manager;
}

std::pair<Color, Color> RandomColours()
{
    const auto& kits = Databases::instance().teamKitDatabase().data;
    // There is a single draw: a kit that is not a component kit leads to black and white, as an
    // empty database does.
    if (!kits.empty())
        if (const TeamKitDatabaseEntry& kit = GetRandomElement(kits); kit.isComponentKit)
            return {kit.primaryColour, kit.secondaryColour};
    return {kBlack, kWhite};
}

}

void TeamUserData::Validate(std::shared_ptr<TeamUserData>& record)
{
    // An existing record is left untouched, even if some of its fields are empty.
    if (record)
        return;

    record = std::make_shared<TeamUserData>();
    const Team::ClubName club = Team::GetRandomClubName();
    record->name = club.name;
    record->manager = RandomManager(club.country);
    record->teamNationality = record->manager->country();
    std::tie(record->primaryColor, record->secondaryColor) = RandomColours();
}

Country TeamUserData::GetNationality() const
{
    return teamNationality == Country::Count && manager ? manager->country() : teamNationality;
}

}
