/*
 * Builds a save in which every record is present, from three kinds of material. The JSON texts go
 * through `Parse`, the squad is picked from the player database, and the tactics, league and cup
 * are made as objects. The parts refer to each other: the texts name cards such as "card3" that
 * exist only because `SampleSquad` numbers its players that way. `SampleSave` parses first and
 * sets the remaining four records afterwards.
 */
#include "model/save/SampleSave.h"

#include "model/cards/PlayerDatabase.h"
#include "model/competitions/SampleSeason.h"
#include "model/databases/Databases.h"
#include "model/save/SaveRecords.h"

namespace model
{

namespace
{

/// The records that are easiest to read as they are stored.
const UserDataEntries kStoredRecords = {
    {"ClientVersionUserData", R"({"version":"1.5.1","softUpdateVersionRewards":[150]})"},
    {"TeamUserData", R"({"name":"Harbour Lights","username":"Sam","creationDateUTD":"134150000000000000",
        "teamNationality":"Ireland"})"},
    {"TeamCustomisationUserData", R"({"selectedEmblemID":1,"unlockedEmblemIDs":[0,1],"selectedKitStyleID":1,
        "selectedAwayKitStyleID":0,"unlockedKitStyleIDs":[0,1]})"},
    {"FinancesUserData", R"({"transactions":[{"category":"Prizes","currency":"Money","amountChange":500}]})"},
    {"CareerXPUserData", R"({"tierID":3,"currentLevelXP":40,"totalXP":640,"achieved":[1,2,3],"claimed":[1,2]})"},
    {"GameStateUserData", R"({"previousState":"FrontendState","newGameCurrentState":"Exit"})"},
    {"QuickMatchUserData", R"({"totalMatches":1,"matchData":{"id":2,"x":"club1","y":"bot7"},"adWatches":0,
        "matchHistory":[{"id":1,"x":"club1","y":"bot3","h":{"x":88,"y":70,"xO":10,"yO":8.5,"yWT":10}}],
        "adWatchesRefreshTimeUTCMS":1772100000000})"},
    {"PackUserData", R"({"packs":[{"key":"gold","amount":1}],"generatedAdPlayerID":-1,
        "packEntries":[{"id":"p2","packID":"gold","timeUTCMS":1772000000000,"source":"MissionReward"}],
        "packsOpenHistory":[{"id":"p1","packID":"silver","players":[{"uid":"card4","pid":4,"variant":"Base"}]}]})"},
    {"StoreUserData", R"({"ownedBundles":[{"key":"starter","times":1}],"lastPurchaseTimeUTC":639070000000000000,
        "bundlesSeen":["starter"],"upsellsSeen":["heatwave_1"]})"},
    {"FreeRewardUserData", R"({"dailyLoginCounter":3,"claimedDailyLogin":[0,1,2],"dailyStoreAdsWatched":2,
        "dailyStoreAdRefreshTimeUTC":1772100000000,"dailyStorePlayerAdRefreshTimeUTC":1772100000000})"},
    {"TrainingUserData", R"({"focusData":[{"uid":"card2","focus":3}],"trainingJobs":[{"timeToCompleteInHours":4,
        "timeStarted":639076000000000000,"timeCompleted":639076144000000000,"originalRushCost":8,"length":"Medium",
        "playerID":"card3"}]})"},
    {"PlayerUserData", R"({"playerStats":{"statsDictionary":{"0":{"stats":{"0":9,"4":1480}},"3":{"stats":{"26":2}}}},
        "leagueTargetPosition":3,"leaguePositions":[7,5,4,2],"cupPositions":[3],"lastLoginUTC":639076000000000000,
        "createdDateTimeUTC":639050000000000000})"},
    {"NewsUserData", R"({"news":[{"newsID":"n1","category":"Events","actionType":"StoreLink","isNew":true,
        "localisedData":[{"language":"French","title":"Été","content":"Bientôt"}]}]})"},
    {"MissionUserData", R"({"starterMission":{"completedIDs":[32,33],"claimedIDs":[32],"missionIDs":[32,33,34],
        "missionID":31},"dailyMission":{"activeMissionIDs":[1,2]},"weeklyQuickMatchReward":1,
        "endOfSeasonMissions":[{"missionType":"Tier","missionInfo":{"missionIDs":[5,6]}}]})"},
    {"MarketplaceUserData", R"({"boughtPlayers":[12,40]})"},
    {"AuctionUserData", R"({"listingPlayers":[{"id":"a1","uid":"card12","pid":12,"endTimeUTC":639077000000000000,
        "price":900}]})"},
    {"MatchPreparationUserData", R"({"completedIDs":[0,3],"matchIndex":2})"},
    {"FitnessUserData", R"({"players":[{"uid":"card1","fitnessNum":55,"fitnessUTC":639077000000000000}],
        "fitnessTimers":[639077000000000000]})"},
    {"CricketerHistoryUserData", R"({"statData":{"card1":{"stats":{"0":9,"1":312}}}})"},
    {"TradeChallengeUserData", R"({"claimedChallengeIDs":{"4":2},"activeDailyChallengeIDs":[7,8],
        "challengesInProgress":{"7":{"uid":"t1","challengeID":7,"tradingPlayers":{"0":"card11","2":"gone"}}}})"},
    {"EventStoreUserData",
     R"({"currentEventID":"snowbowl_1","purchaseRecords":[{"itemID":"Pack_gold","purchases":2}]})"},
};

// Takes thirteen base cards, position by position. The first eleven start: one keeper, four
// batters, two all-rounders and four bowlers. The last two bowlers, card11 and card12, are the
// reserves.
SquadUserData SampleSquad()
{
    // With the intake below, starter 0 is the keeper, 1 to 4 are batters, 5 and 6 all-rounders and
    // 7 to 10 bowlers. `kFirstBowler` therefore points at the second all-rounder, who makes up the
    // fifth bowler.
    constexpr size_t kStarters = 11, kOvers = 20, kFirstBowler = 6;
    // The order decides who starts and which number each card gets, so a change here also affects
    // `kFirstBowler` and the cards named in the stored texts.
    const std::pair<Position, size_t> intake[] = {
        {Position::WicketKeeper, 1}, {Position::Batter, 4}, {Position::AllRounder, 2}, {Position::Bowler, 6}};
    SquadUserData squad;
    for (const auto& [position, count] : intake)
    {
        const auto candidates = Databases::instance().playerDatabase().GetPlayerData(position, Variant::Base);
        for (size_t i = 0; i < count; ++i)
        {
            // `at` throws if the database has fewer base players in this position than the intake
            // asks for.
            const PlayerDatabaseEntry& player = *candidates.at(i);
            // The size before the push is the next free number, so the identifiers run from card0
            // to card12. In the stored texts, card3 is in training, card12 is up for auction and
            // card11 is put into a trade challenge, whose other card, "gone", is not in the squad.
            const std::string uid = "card" + std::to_string(squad.players.size());
            squad.players.push_back({0, {uid}, {}, player.id, player.ovr01, player.variant, player.rarity, position});
            if (squad.starters.size() < kStarters)
                squad.starters.push_back(uid);
        }
    }

    squad.battingOrder = squad.starters;
    // Five bowlers take turns: overs 0 to 4 go to starters 6 to 10, and over 5 goes back to
    // starter 6. Each bowls four of the twenty overs and never two in a row.
    for (size_t over = 0; over < kOvers; ++over)
        squad.bowlingOrder.push_back(squad.starters[kFirstBowler + over % (kStarters - kFirstBowler)]);
    // The first starter is card0, the keeper. He is left out of the fielding list below, which
    // holds the other ten.
    squad.captainID = squad.starters.front();
    squad.guardplayFieldingData = {{0, {squad.starters.begin() + 1, squad.starters.end()}}};
    return squad;
}

}

SaveData SampleSave()
{
    SaveData save;
    // Has to come first, because parsing also clears records that have no entry: a squad, league
    // or tactics record set earlier would be lost.
    save.Parse(kStoredRecords);
    save.squadUserData = std::make_shared<SquadUserData>(SampleSquad());
    save.tacticsUserData = std::make_shared<TacticsUserData>(TacticsUserData::CreateDefault());
    save.leagueUserData = std::make_shared<LeagueUserData>(FinishedLeague());
    // Adds the play-offs to the league season made on the line before, whose `careerLeagueData` is
    // needed here.
    save.leagueUserData->careerLeagueData->playoffData = Playoffs(0, 3);

    save.cupUserData = std::make_shared<CupUserData>();
    // `emplace` creates the cup inside the record and returns a reference to it, so the
    // assignments below go straight into the save.
    CareerCupData& cup = save.cupUserData->careerCupData.emplace();
    cup.startTimeUTC = ToTicks(kSampleSeasonStart);
    cup.knockoutData = Playoffs(0, 3);
    return save;
}

}
