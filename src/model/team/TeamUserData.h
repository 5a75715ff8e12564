#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/Color.h"
#include "model/cards/Nationality.h"
#include "model/cards/Person.h"

#include <memory>
#include <optional>
#include <string>

namespace model
{

/// Who a club is: its name, its manager, its colours and its country.
struct TeamUserData
{
    NESTED_ENUM(PronounType, He, She, They);

    std::string name;
    std::string managerFullName = Person().fullName();
    std::string managerFirstName = Person().firstName();
    std::string managerLastName = Person().lastName();
    std::string username;
    /// The file time at which the backend founded the club, as decimal text.
    std::string creationDateUTD;
    std::optional<ColorClass> primaryColor = ColorClass(207 / 255.0f, 73 / 255.0f, 1);
    std::optional<ColorClass> secondaryColor = primaryColor;
    std::optional<Person> manager;
    PronounType managerPronoun = PronounType::They;
    /// `Count` until one is chosen.
    Country teamNationality = Country::Count;

    RECORD(TeamUserData, name, managerFullName, managerFirstName, managerLastName, username, creationDateUTD,
           primaryColor, secondaryColor, manager, managerPronoun, teamNationality);

    /// Where there is no record, makes one with a random name, manager and kit.
    static void Validate(std::shared_ptr<TeamUserData>& record);

    /// The club's country, or its manager's while it has none.
    Country GetNationality() const;
};

}
