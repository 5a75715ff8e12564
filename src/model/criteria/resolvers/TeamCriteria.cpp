/*
 * Registers what can be asked of a team, its customisation and its tactics. `RegisterTeamCriteria`
 * first adds the root names that lead to the user's own team, then the names that apply to a
 * `Team` reached in that or another way. Some answers are records themselves, such as the
 * customisation, whose own names are registered here too. Most resolvers look just at the team
 * they are given, but those on tier, orders and tactics also read the user's save or team from the
 * context.
 */
#include "foundation/text/Localisation.h"
#include "foundation/text/Words.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "model/cards/Cricketer.h"
#include "model/competitions/LeagueUserData.h"
#include "model/criteria/resolvers/Registration.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/TacticsUserData.h"
#include "model/team/Team.h"
#include "model/team/TeamUserData.h"

#include <algorithm>

namespace model
{
namespace
{

using Context = const CriteriaContext&;

constexpr TextId kUnnamedTeam = MainText(1481);

std::string NameOf(const Team& team)
{
    const std::string name = team.name();
    // The fallback is applied here so that `Name` and `NameNoSpaces` both get it; the latter
    // strips the spaces from the localised fallback as well.
    return name.empty() ? Localisation::Localise(kUnnamedTeam) : name;
}

std::string ChampionshipOf(const Team& team)
{
    // A missing league record or season goes to `Required`, while a league ID without a row in the
    // table yields the error text below as an ordinary value.
    const auto& season = Required(team.leagueUserData(), "league record").careerLeagueData;
    const auto* league = Databases::instance().leaguesDatabase().GetLeague(Required(season, "league season").leagueID);
    return league ? league->GetName() : "Error: No league data";
}

const Person* RandomPlayerOf(const Team& team)
{
    // An empty squad has no element to draw, so it gives null. The pointer is borrowed: the
    // squad's own smart pointer keeps the card alive. Each call draws again.
    return team.players().empty() ? nullptr : GetRandomElement(team.players()).get();
}

void AddIdentity(CriteriaResolvers& resolvers)
{
    const auto add = [&](Criteria name, auto resolve) { resolvers.Add<Team>(name, resolve); };
    // One reader serves both `Country` and `Nationality`, so the two can't differ.
    const auto country = [](const Team& team) { return Required(team.teamUserData(), "club record").GetNationality(); };

    add(Criteria::Country, country);
    add(Criteria::Nationality, country);
    add(Criteria::Name, NameOf);
    add(Criteria::NameNoSpaces, [](const Team& team) { return ReplaceAll(NameOf(team), " ", ""); });
    add(Criteria::Manager, &Team::manager);
    // The stated return type turns the card into its `Person` base, so the captain resolves as a
    // person, as `RandomPlayer` does.
    add(Criteria::Captain, [](const Team& team) -> const Person* { return team.GetCaptain().get(); });
    add(Criteria::RandomPlayer, RandomPlayerOf);
    add(Criteria::League, &Team::leagueUserData);
    add(Criteria::Championship, ChampionshipOf);
    add(Criteria::Customization, &Team::teamCustomisationUserData);

    resolvers.AddConstant<Team>(Criteria::PreviousMatch, nullptr);
    resolvers.AddConstant<Team>(Criteria::KitSupplier, "Not Implemented!");
    for (const Criteria name : {Criteria::HasTargetMan, Criteria::HasDisciplinedExpertise,
                                Criteria::HasCreativeExpertise, Criteria::HasOneTargetMan})
        resolvers.AddConstant<Team>(name, false);
}

// Both the sort key of `ByHighestStat` and the value that `MeanHighestStat` averages, so a change
// here moves `Top3OVR` and `AverageOVR` alike.
float HighestStat(const CricketerPtr& card)
{
    return card->stats().GetStat01();
}

CricketerList ByHighestStat(const Team& team)
{
    // Sorts a copy, which leaves the squad's own order alone. The sort runs from high to low and
    // is stable, so cards with equal values keep their squad order.
    CricketerList cards = team.players();
    std::ranges::stable_sort(cards, std::greater(), HighestStat);
    return cards;
}

/// Of a smaller squad, its last card's.
float ThirdBestOverall(const Team& team)
{
    // Five cards give index 2 and two cards give index 1. The empty check must come first, as 0 -
    // 1 would wrap round in `size_t`. The place is found by `HighestStat`, but the value returned
    // is that card's `GetOverall01`.
    constexpr size_t kPlace = 3;
    const CricketerList cards = ByHighestStat(team);
    return cards.empty() ? 0 : cards[std::min(cards.size(), kPlace) - 1]->GetOverall01();
}

float MeanHighestStat(const Team& team)
{
    float sum = 0;
    // Float sums depend on the order of their terms, so adding the cards in another order could
    // change the last digits.
    for (const CricketerPtr& card : ByHighestStat(team))
        sum += HighestStat(card);
    return sum / static_cast<float>(team.players().size());
}

// The answer has two types: `false` when there are fewer than two players to compare, otherwise
// the gap as a float. Ratings of 71 and 68 give 3.0, whichever of them comes first.
CriteriaValue GapBetweenWeakestStarters(const Team& team)
{
    const CricketerList weakest = team.GetWeakestPlayers(2);
    if (weakest.size() < 2)
        return false;
    const int gap = std::abs(weakest[1]->GetOverallForUI() - weakest[0]->GetOverallForUI());
    return Logged("Bottom starters OVR difference:", static_cast<float>(gap));
}

// Compares the overall of the team that is asked with the expectation for the user's own career
// tier, so asking it of another team still uses the user's tier.
bool MeetsTierExpectation(const Team& team, Context context)
{
    const CareerXPDatabase& levels = Databases::instance().careerXPDatabase();
    const auto* level =
        levels.GetEntryByCareerLevel(Required(context.RequireSave().careerXPUserData, "career record").tierID);
    // Any tier without a row of its own takes the last row. In a table with rows for tiers 1 to
    // 20, in that order, tier 25 is held to the expectation of tier 20. An empty table leaves
    // `level` null for `Required` below.
    if (!level && !levels.data.empty())
        level = &levels.data.back();

    const int expected = Required(level, "career level").tierOVRExpectation;
    const float overall = team.GetOverall();
    // Equality is enough: with 70 expected, 70.0 meets it and 69.9 does not.
    const bool isMet = overall >= static_cast<float>(expected);
    Debug::LogFormat("Team OVR meets Expectaction? {} OVR: {} Expected: {}", CriteriaValue(isMet).ToString(), overall,
                     expected);
    return isMet;
}

void AddRatings(CriteriaResolvers& resolvers)
{
    const auto add = [&](Criteria name, auto resolve) { resolvers.Add<Team>(name, resolve); };

    add(Criteria::Quality, [](const Team& team) { return team.GetSquadStats(false).GetAllStatsQuality01(); });
    add(Criteria::SquadOVR, [](const Team& team) { return team.GetOverall(); });
    add(Criteria::Top3OVR, ThirdBestOverall);
    add(Criteria::AverageOVR, MeanHighestStat);
    add(Criteria::PlayerHighestOVRDiff, GapBetweenWeakestStarters);
    add(Criteria::TierOVRExpectation, MeetsTierExpectation);
    add(Criteria::TraitsCollected, &Team::GetUniqueTraitsInTeam);
}

CriteriaValue LowestFitness(const Team& team)
{
    // Must come before `std::ranges::min`, which has no defined result for an empty range.
    if (team.startingEleven().empty())
        throw CriteriaError("There is no starting eleven");
    const CricketerPtr weariest = std::ranges::min(team.startingEleven(), {}, &Cricketer::fitnessNum);
    return Logged("Lowest fitness in team:", weariest->fitnessNum());
}

/// Orders are the user's, whichever team is asked.
auto IsOrderAtItsBest(PlayerOrder order, std::string_view label)
{
    // `order` and `label` are copied into the closure, which runs long after this function has
    // returned. The label is still just a view, so its text has to outlive the resolvers; the
    // string literals passed by `AddReadiness` do. The answer is true when no better order is
    // available.
    return [order, label](const Team&, Context context) {
        return Logged(label, !context.RequireTeam().squadManager.PlayerOrderUpgradeAvailable(order));
    };
}

int UserTacticsAggression(Context context)
{
    return Required(context.RequireSave().tacticsUserData, "tactics record").GetAverageAggression();
}

// The two sides have different sources: the fielding aggression belongs to the team that is asked,
// the tactics aggression to the user's save. They must be exactly equal.
CriteriaValue DoMindsetsMatch(const Team& team, Context context)
{
    return Logged("Does the team's tactic avg aggression match the fielding aggression?",
                  team.squadManager.GetAvgFieldingAggression() == UserTacticsAggression(context));
}

CriteriaValue IsAggressive(const Team& team, Context context)
{
    constexpr int kAggressive = ToIndex(AggressionTactic::Aggressive);
    // Either source is enough, and each must equal the aggressive index exactly. The tactics
    // record is read just when the team's own fielding is not aggressive, so a missing record goes
    // unnoticed otherwise.
    return Logged("Is aggressive mentality?", team.squadManager.GetAvgFieldingAggression() == kAggressive ||
                                                  UserTacticsAggression(context) == kAggressive);
}

void AddReadiness(CriteriaResolvers& resolvers)
{
    const auto add = [&](Criteria name, auto resolve) { resolvers.Add<Team>(name, resolve); };

    add(Criteria::LowFitness, LowestFitness);
    add(Criteria::TeamFitnessAvg,
        [](const Team& team) { return Logged("Team average fitness:", team.GetStartersAvgFitness()); });
    add(Criteria::TeamFocusPoints,
        [](const Team& team) { return Logged("Team total focus points:", team.GetFocus()); });
    // `IsOrderAtItsBest` runs once here for each order and returns the resolver; the squad is not
    // looked at until that resolver is called.
    add(Criteria::BattersOrder, IsOrderAtItsBest(PlayerOrder::Batting, "Are all batters ordered?"));
    add(Criteria::BowlersOrder, IsOrderAtItsBest(PlayerOrder::Bowling, "Are all bowlers ordered?"));
    add(Criteria::FieldersOutOfPosition, [](const Team& team) {
        return Logged("Players out of position:", team.squadManager.GetPlayersOutOfPosition());
    });
    add(Criteria::Cohesion, [](const Team& team) { return team.squadManager.GetCohesion(); });
    add(Criteria::MindsetMatch, DoMindsetsMatch);
    add(Criteria::AggressiveTeamMentality, IsAggressive);
}

void AddCustomisation(CriteriaResolvers& resolvers)
{
    using Customisation = TeamCustomisationUserData;
    resolvers.AddKind<Customisation>("TeamCustomisation Criteria type is not implemented: {0}");
    resolvers.Add<Customisation>(Criteria::BadgeID, &Customisation::selectedEmblemID);
    resolvers.Add<Customisation>(Criteria::KitID, &Customisation::selectedKitStyleID);
    resolvers.Add<Customisation>(Criteria::KitIDLevel, [](const Customisation& look) {
        const TeamKitDatabaseEntry* kit = Databases::instance().teamKitDatabase().GetEntry(look.selectedKitStyleID);
        // A style without a row counts as level 0, so a comparison of levels still gets a number.
        return kit ? kit->qualityLevel : 0;
    });
}

void AddTactics(CriteriaResolvers& resolvers)
{
    // Makes a reader for one side. `order` is captured by value because the parameter is gone by
    // the time the reader runs.
    const auto side = [](PlayerOrder order) {
        return [order](const TacticsUserData& tactics) { return tactics.GetTacticsDataByContext(order); };
    };
    resolvers.AddKind<TacticsUserData>("Tactics Criteria type is not implemented: {0}");
    resolvers.Add<TacticsUserData>(Criteria::BatterTactics, side(PlayerOrder::Batting));
    resolvers.Add<TacticsUserData>(Criteria::BowlingTactics, side(PlayerOrder::Bowling));
}

}

void RegisterTeamCriteria(CriteriaResolvers& resolvers)
{
    // Both names lead to the same object, the user's team, so what follows them is looked up among
    // the `Team` names below.
    for (const Criteria name : {Criteria::PlayerTeam, Criteria::TransferWindow})
        resolvers.AddRoot(name, [](Context context) { return &context.RequireTeam(); });
    // `Captain` is also a `Team` name. As a root it is short for the captain of the user's team.
    resolvers.AddRoot(Criteria::Captain,
                      [](Context context) -> const Person* { return context.RequireTeam().GetCaptain().get(); });

    resolvers.AddKind<Team>("Team Criteria type is not implemented: {0}. Object:Team");
    AddIdentity(resolvers);
    AddRatings(resolvers);
    AddReadiness(resolvers);
    AddCustomisation(resolvers);
    AddTactics(resolvers);
}

}
