/*
 * Registers the criteria about a person, who may be the user or a card. All of them are added for
 * `Person`, so whether a word suits the person is found out only when it is asked. Words for cards
 * go through `AsCard` and the match history goes through `HistoryOf`; both throw a `CriteriaError`
 * for the wrong person. `Team`, `League` and the two histories lead on to further records, the
 * rest are final values.
 */
#include "foundation/text/Words.h"
#include "model/cards/Cricketer.h"
#include "model/criteria/resolvers/Registration.h"
#include "model/save/SaveData.h"
#include "model/save/StatsHistory.h"
#include "model/team/Team.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace model
{
namespace
{

using Context = const CriteriaContext&;

const Cricketer& AsCard(const Person& person)
{
    // The cast is made on a pointer because a failed one then gives null, which allows an error
    // that names the person.
    const auto* card = dynamic_cast<const Cricketer*>(&person);
    if (!card)
        throw CriteriaError(person.fullName() + " is not a card");
    return *card;
}

// `std::tm` counts months from 0 and years from 1900, so 5 March 1990 becomes 5, 2 and 90. The
// weekday has to be filled in as well, because `DOBLong` prints it: "Monday, 05 March 1990".
std::tm BirthdayOf(const Person& person)
{
    const DateTime born = person.GetDateOfBirth();
    const std::chrono::year_month_day date = DateOf(born);
    return {.tm_mday = static_cast<int>(unsigned(date.day())),
            .tm_mon = static_cast<int>(unsigned(date.month())) - 1,
            .tm_year = int(date.year()) - 1900,
            .tm_wday = static_cast<int>(WeekdayOf(born).c_encoding())};
}

/// The profile's history holds nothing, so one stands for every user's.
const StatsHistory& HistoryOf(const Person& person, Context context)
{
    static const StatsHistory history;
    // Compares addresses, so only the very object in the context passes.
    if (&person != context.player)
        throw CriteriaError(person.fullName() + " is not the user");
    return history;
}

// Someone who is not a card raises an error here instead of counting as not starting. Cards are
// compared by address, not by id.
bool IsStarting(const Person& person, Context context)
{
    const Cricketer* card = &AsCard(person);
    return std::ranges::count(context.RequireTeam().squadManager.starters(), card, &CricketerPtr::get) > 0;
}

// The position in the enum serves as the number, so its order decides which card counts as rarer.
float RarityOf(const Cricketer& card)
{
    return static_cast<float>(ToIndex(card.data().rarity));
}

/// Not a number for a club without cards, which makes every comparison with it false.
float MeanRarity(const Team& team)
{
    float sum = 0;
    // Covers all the club's cards, not just the starters, and so also the card being judged if the
    // club owns it.
    for (const CricketerPtr& card : team.players())
        sum += RarityOf(*card);
    return sum / static_cast<float>(team.players().size());
}

bool IsFarRarerThanSquad(const Person& person, Context context)
{
    return MeanRarity(context.RequireTeam()) + 1 <= RarityOf(AsCard(person));
}

// With a mean of 2.5, a rarity of 3 passes because it lies between 2.5 and 3.5. A rarity of 4
// fails here and passes `IsFarRarerThanSquad`.
bool IsOneRarerThanSquad(const Person& person, Context context)
{
    const float mean = MeanRarity(context.RequireTeam());
    const float rarity = RarityOf(AsCard(person));
    return mean < rarity && rarity <= mean + 1;
}

void AddAnyPerson(CriteriaResolvers& resolvers)
{
    const auto add = [&](Criteria name, auto resolve) { resolvers.Add<Person>(name, resolve); };

    add(Criteria::Team, &Person::team);
    add(Criteria::Country, &Person::country);
    add(Criteria::Nationality, &Person::country);
    add(Criteria::Age, &Person::age);
    add(Criteria::Name, &Person::fullName);
    add(Criteria::NameNoSpaces, [](const Person& person) { return ReplaceAll(person.fullName(), " ", ""); });
    add(Criteria::FirstName, &Person::firstName);
    add(Criteria::LastName, &Person::lastName);
    add(Criteria::DOBLong, [](const Person& person) { return fmt::format("{:%A, %d %B %Y}", BirthdayOf(person)); });
    add(Criteria::DOBShort, [](const Person& person) { return fmt::format("{:%m/%d/%Y}", BirthdayOf(person)); });
    // The league of the person's own team, which therefore has to be set.
    add(Criteria::League, [](const Person& person) { return Required(person.team(), "team").data->leagueUserData; });
    add(Criteria::HomeStats, [](const Person& user, Context context) { return &HistoryOf(user, context).homeStats; });
    add(Criteria::TotalStats, [](const Person& user, Context context) { return &HistoryOf(user, context).totalStats; });
    resolvers.AddConstant<Person>(Criteria::GeneralPositionName, "");
}

void AddCardOnly(CriteriaResolvers& resolvers)
{
    const auto add = [&](Criteria name, auto resolve) { resolvers.Add<Person>(name, resolve); };
    // Shared by `Overall` and `OVR`, so the two words give the same number.
    const auto highestStat = [](const Person& person) { return AsCard(person).stats().GetStat01(); };

    add(Criteria::Position, [](const Person& person) { return AsCard(person).data().position; });
    add(Criteria::PositionName, [](const Person& person) { return EnumName(AsCard(person).data().position); });
    add(Criteria::Rarity, [](const Person& person) { return AsCard(person).data().rarity; });
    add(Criteria::Overall, highestStat);
    add(Criteria::OVR, highestStat);
    add(Criteria::IsStartingPlayer, IsStarting);
    add(Criteria::RarityMoreThanOneHigherThanTeamAverage, IsFarRarerThanSquad);
    add(Criteria::RarityOneHigherThanTeamAverage, IsOneRarerThanSquad);
}

}

void RegisterPersonCriteria(CriteriaResolvers& resolvers)
{
    resolvers.AddRoot(Criteria::Player, [](Context context) { return context.player; });

    resolvers.AddKind<Person>("Person Criteria type is not implemented: {0}");
    AddAnyPerson(resolvers);
    AddCardOnly(resolvers);

    // Both histories are of this type, so home and total figures read as 0 alike. The win rate is
    // a float, as it is in the career statistics.
    resolvers.AddKind<StatsHistory::Stats>("Stats History Criteria type is not implemented: {0}");
    resolvers.AddConstant<StatsHistory::Stats>(Criteria::MatchesPlayed, 0);
    resolvers.AddConstant<StatsHistory::Stats>(Criteria::WinRate, 0.0f);
}

}
