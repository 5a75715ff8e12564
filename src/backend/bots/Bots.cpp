/*
 * Builds the roster of bots once from the design data, and derives the rest of a bot from its
 * fields whenever it is asked for. The roster fixes tier, standing, rating and club; saves,
 * profiles and figures then come from generators seeded with the bot's id. Repeated calls
 * therefore agree with each other, and the save and the profile show the same founding date.
 * Pointers and spans handed out reach into the one shared roster.
 */
#include "backend/bots/Bots.h"

#include "backend/Calendar.h"
#include "backend/bots/BotClubNames.h"
#include "foundation/util/Collections.h"
#include "foundation/util/TextHash.h"
#include "model/databases/Databases.h"
#include "model/databases/NameGenerator.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/design/BotDesignData.h"
#include "model/design/GameStartDesignData.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/SaveData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/PlayerProfile.h"
#include "model/team/SideBuilder.h"
#include "model/team/SquadUserData.h"
#include "model/team/Team.h"
#include "model/team/TeamUserData.h"
#include "model/text/ProfileCountry.h"

namespace backend
{

using namespace model;

namespace
{

const std::vector<CareerXPDatabaseEntry>& Levels()
{
    return Databases::instance().careerXPDatabase().data;
}

/// A generator for one trait of one bot, so that a change to one trait leaves the others as they are.
Random DrawsFor(const Bot& bot, std::string_view trait)
{
    return Random(TextHash(bot.id + std::string(trait)));
}

// Midnight of one of the 240 days from 1 January 2025, so 28 August at the latest.
DateTime FoundingOf(const Bot& bot)
{
    constexpr int kDaysOfFounding = 240;
    return MakeDateTime(2025, 1, 1) + std::chrono::days(DrawsFor(bot, "founding").Next(kDaysOfFounding));
}

/// An eleven's mean is a whole number of elevenths.
float RatingOf(const CareerXPDatabaseEntry& level, float standing)
{
    // A standing of 0 gives the bottom of the tier's range and 1 the top.
    const float offset = std::lerp(-tuning::kBotRatingBelowTier, tuning::kBotRatingAboveTier, standing);
    const float rating = static_cast<float>(level.tierOVRExpectation) + offset;
    // A rating of 70.3 becomes 773 / 11, about 70.27. `std::round` returns a float, so the
    // division keeps its fraction.
    return std::round(rating * Team::startingElevenCount) / Team::startingElevenCount;
}

// Runs while the static in `Bots::All` is being initialised, so nothing called from here may ask
// for the roster: entering that initialisation again is undefined behaviour.
std::vector<Bot> MakeRoster()
{
    const BotDesignData design;
    std::vector<Bot> bots;
    std::map<int, int> placed;
    for (int index = 0; index < std::ssize(design.botIds); ++index)
    {
        // Ids and tiers are matched by position, and `at` throws when there are fewer tiers than
        // ids.
        const int tier = design.botTiers.at(index);
        const auto level = std::ranges::find(Levels(), tier, &CareerXPDatabaseEntry::tiers);
        if (level == Levels().end())
            throw std::out_of_range("The career road lacks a bot's tier");

        // Five bots of a tier stand at 0, 0.25, 0.5, 0.75 and 1, in the order of the data. A bot
        // alone in its tier would divide by zero without the lower limit of 1, and stands at 0.
        const auto rivals = std::max<int64_t>(std::ranges::count(design.botTiers, tier) - 1, 1);
        const float standing = static_cast<float>(placed[tier]++) / static_cast<float>(rivals);
        const Team::ClubName club = BotClubName(index);
        bots.push_back({.id = design.botIds[index],
                        .tier = tier,
                        .level = level->id,
                        .standing = standing,
                        .rating = RatingOf(*level, standing),
                        .clubName = club.name,
                        .country = club.country});
        // Needs the finished bot, since the side is picked by its id and rating, so it comes after
        // the push.
        bots.back().sideRating = Team(bots.back().id, bots.back().BuildSave(), true).GetOverall();
    }
    return bots;
}

TeamCustomisationUserData LookOf(const Bot& bot)
{
    Random random = DrawsFor(bot, "look");
    const auto start = GameStartDesignData::instance();
    std::vector<int> kits = start->initialUnlockedKitIDs;
    // After the shuffle, the front and back are two different entries as long as the list holds at
    // least two. The list must not be empty.
    Shuffle(kits, random);

    TeamCustomisationUserData look;
    look.selectedEmblemID = GetRandomElement(start->initialEmblemPool, random);
    look.selectedKitStyleID = kits.front();
    look.selectedAwayKitStyleID = kits.back();
    look.unlockedEmblemIDs = {look.selectedEmblemID};
    look.unlockedKitStyleIDs = {kits.front(), kits.back()};
    return look;
}

void DescribeClub(TeamUserData& club, const Bot& bot)
{
    const std::string manager = NameGenerator(Databases::instance().nameDatabase()).GetFullName(bot.id, bot.country);
    club.manager->SetFirstName(manager);
    club.manager->SetLastName(manager);
    club.manager->SetCountry(bot.country);
    // Read back from the manager, so that the club's copies match what it holds.
    club.managerFirstName = club.manager->firstName();
    club.managerLastName = club.manager->lastName();
    club.managerFullName = club.username = manager;
    club.teamNationality = bot.country;
    club.creationDateUTD = std::to_string(ToFileTime(FoundingOf(bot)));
}

}

std::shared_ptr<SaveData> Bot::BuildSave() const
{
    // The seed is the hash of the id alone, so the same players are picked for each save.
    const auto save =
        SideBuilder::BuildSide(id, {SideBuilder::PickPlayers(rating, TextHash(id), tuning::kBotReserves), clubName});
    save->squadUserData->maxBucket = 0;
    DescribeClub(*save->teamUserData, *this);
    save->teamCustomisationUserData = std::make_shared<TeamCustomisationUserData>(LookOf(*this));
    // `level` is a row's id but is used as an index, so the ids must match the positions in the
    // table.
    save->careerXPUserData = std::make_shared<CareerXPUserData>(
        CareerXPUserData{.tierID = level, .currentLevelXP = TotalXP() - Levels()[level].totalXP, .totalXP = TotalXP()});
    return save;
}

PlayerProfile Bot::BuildProfile(DateTime now) const
{
    constexpr int kMinutesPerDay = 24 * 60;
    // The login falls in the 24 hours up to the start of today and moves on with the day: a draw
    // of 90 gives 22:30 yesterday.
    return {
        .PlayerId = id,
        .DisplayName = clubName,
        .Created = FoundingOf(*this),
        .LastLogin = StartOfDay(now) - std::chrono::minutes(DrawsFor(*this, "login").Next(kMinutesPerDay)),
        .Locations = std::vector<PlayerProfile::Location>(),
        .Tags = std::vector<PlayerProfile::Tag>{{MakeCountryTag(country)}},
    };
}

int Bot::TotalXP() const
{
    const CareerXPDatabaseEntry& row = Levels()[level];
    // Keeps the total strictly inside the level. For a row with a totalXP of 1000 and a levelXP of
    // 500, the draw is 0 to 498 and the result 1001 to 1499.
    return row.totalXP + 1 + DrawsFor(*this, "xp").Next(row.levelXP - 1);
}

int Bot::ChampionshipWins() const
{
    // The cast drops the fraction. The weakest bot of a tier has a standing of 0 and so no wins.
    return static_cast<int>(standing * static_cast<float>(level) * tuning::kBotChampionshipsPerLevel);
}

int Bot::QuickMatchWinsThisWeek(DateTime now) const
{
    return BotQuickMatchWinsOfWeek(id, StartOfWeek(now), now);
}

std::span<const Bot> Bots::All()
{
    // The language lets one thread build the roster while others wait. If building throws, the
    // next call tries again.
    static const std::vector<Bot> roster = MakeRoster();
    return roster;
}

const Bot* Bots::Find(std::string_view id)
{
    const auto bots = All();
    // The span is local, but the pointer is to a bot in the roster and outlives this call.
    return foundation::Find(bots, [&](const Bot& bot) { return bot.id == id; });
}

std::vector<const Bot*> Bots::OfTier(int tier)
{
    std::vector<const Bot*> bots;
    // Standings rise in roster order within a tier, so no sort is needed. A tier without bots
    // gives an empty list.
    for (const Bot& bot : All())
        if (bot.tier == tier)
            bots.push_back(&bot);
    return bots;
}

}
