/*
 * Keeps a person's first, last and full name in step, and stores a person as JSON. Both name
 * setters pass their text through `NameToSplit`, which may swap it for a generated name, then cut
 * it at the first blank and rebuild the full name. Reading JSON runs through the same setters, so
 * the order of its fields matters.
 */
#include "model/cards/Person.h"

#include "foundation/json/Serialise.h"
#include "model/databases/Databases.h"
#include "model/databases/NameGenerator.h"
#include "platform/core/Unicode.h"

namespace model
{
namespace
{

constexpr std::string_view kDefaultFirstName = "Alex";
constexpr std::string_view kDefaultLastName = "Fielding";

/// Where the first word ends, in a name that has a second and does not start with a blank.
std::optional<size_t> FirstWordEnd(std::string_view name)
{
    const size_t blank = name.find(' ');
    return blank == 0 || blank == std::string_view::npos ? std::nullopt : std::optional(blank);
}

}

Person::Person() : mFirstName(kDefaultFirstName), mLastName(kDefaultLastName)
{
    mFullName = JoinedName();
}

DateTime Person::GetDateOfBirth() const
{
    return MakeDateTime(1990, 1, 1);
}

void Person::SetFirstName(std::string_view name)
{
    const std::string whole = NameToSplit(name);
    mFirstName = whole.substr(0, FirstWordEnd(whole).value_or(whole.size()));
    mFullName = JoinedName();
}

void Person::SetLastName(std::string_view name)
{
    const std::string whole = NameToSplit(name);
    const auto blank = FirstWordEnd(whole);
    // "Anna van Dyk" gives "van Dyk". A single word has no part to drop and is kept whole.
    mLastName = blank ? whole.substr(*blank + 1) : whole;
    mFullName = JoinedName();
}

std::string Person::GetShortFormName() const
{
    constexpr size_t kLettersAtEachEnd = 3;
    // Cut as UTF-16, so that an accented letter is not split between its UTF-8 bytes.
    std::u16string letters = ToUtf16(mLastName);
    // "Fielding" has eight letters, so two go from the middle and "Fieing" is left. Six letters or
    // fewer stay whole.
    if (letters.size() > 2 * kLettersAtEachEnd)
        letters.erase(kLettersAtEachEnd, letters.size() - 2 * kLettersAtEachEnd);
    return ToUtf8(letters);
}

std::string Person::NameToSplit(std::string_view name) const
{
    if (!UsesGeneratedName())
        return std::string(name);
    return NameGenerator(Databases::instance().nameDatabase()).GetFullName(name, mNationality);
}

}

inline namespace foundation
{

void JsonCodec<model::Person>::Read(const Json& json, model::Person& person, JsonRules rules)
{
    if (!codec::MembersOf(json))
        return;
    // Must come before the two parts: setting either of them rebuilds the full name and replaces
    // the one read here.
    if (const Json* name = json.Find("fullName"))
        person.SetFullName(FromJson<std::string>(*name, rules));
    if (const Json* name = json.Find("firstName"))
        person.SetFirstName(FromJson<std::string>(*name, rules));
    if (const Json* name = json.Find("lastName"))
        person.SetLastName(FromJson<std::string>(*name, rules));
    if (const Json* country = json.Find("country"))
        person.SetCountry(FromJson<model::Country>(*country, rules));
}

Json JsonCodec<model::Person>::Write(const model::Person& person)
{
    // Gender, team and age are written only; `Read` takes no notice of them.
    return Json::Object{
        {"gender", ToJson(person.gender())},   {"team", nullptr},
        {"fullName", person.fullName()},       {"firstName", person.firstName()},
        {"lastName", person.lastName()},       {"age", person.age()},
        {"country", ToJson(person.country())},
    };
}

}
