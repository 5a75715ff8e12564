#pragma once

#include "model/cards/Nationality.h"
#include "platform/core/DateTime.h"

#include <string>
#include <string_view>

namespace model
{

class Team;

ENUM(Gender, Male, Female);

/// A named person with a nationality: a cricketer, a club's manager or the user.
class Person
{
public:
    using Gender = model::Gender;

    Person();
    Person(const Person&) = default;
    Person(Person&&) = default;
    Person& operator=(const Person&) = default;
    Person& operator=(Person&&) = default;
    virtual ~Person() = default;

    /// A plain person has none.
    virtual Team* team() const { return nullptr; }

    std::string fullName() const { return mFullName.empty() ? JoinedName() : mFullName; }
    const std::string& firstName() const { return mFirstName; }
    const std::string& lastName() const { return mLastName; }
    Country country() const { return mNationality; }

    // The game records neither sex nor birthday.
    Gender gender() const { return Gender::Male; }
    int age() const { return 0; }
    DateTime GetDateOfBirth() const;

    /// Leaves the first and last name as they are.
    void SetFullName(std::string name) { mFullName = std::move(name); }
    /// Of several words the first is kept. Rebuilds the full name.
    void SetFirstName(std::string_view name);
    /// Of several words the first is dropped. Rebuilds the full name.
    void SetLastName(std::string_view name);
    void SetCountry(Country country) { mNationality = country; }

    /// The last name in at most six characters.
    std::string GetShortFormName() const;

protected:
    /// Whether a name that is set only seeds a generated one.
    virtual bool UsesGeneratedName() const { return false; }

    std::string mFullName;
    std::string mFirstName;
    std::string mLastName;
    Country mNationality = Country::England;

private:
    std::string JoinedName() const { return mFirstName + " " + mLastName; }
    std::string NameToSplit(std::string_view name) const;
};

}

inline namespace foundation
{

class Json;
enum class JsonRules;
template <class T>
struct JsonCodec;

/// A person is stored as what can be read of them, and read back through the setters.
template <>
struct JsonCodec<model::Person>
{
    static void Read(const Json& json, model::Person& person, JsonRules rules);
    static Json Write(const model::Person& person);
};

}
