#pragma once

#include "model/cards/Nationality.h"
#include "model/design/TitleData.h"

#include <vector>

namespace model
{

/// The starting players that a club of one country has replaced, pair by pair.
struct StartingTeamData
{
    CountryCode countryCode{};
    std::vector<int> swapOut;
    std::vector<int> swapIn;

    RECORD(StartingTeamData, countryCode, swapOut, swapIn);
};

/// What a new club starts with. Players are named by their database ids.
struct GameStartDesignData : TitleData
{
    static constexpr TitleBlock kBlock = TitleBlock::GameStartDesignData;
    static auto instance() { return GetInstance<GameStartDesignData>(); }

    GameStartDesignData();

    std::vector<int> initialUnlockedKitIDs;
    std::vector<int> initialEmblemPool;
    std::vector<int> twoStarsEmblemIDs;
    int numberOfEmblemsAwarded = -1;
    std::vector<int> initialUnlockedChatPacks;
    std::vector<int> initialSelectedChatMessages;
    int initialCaptain = 778;
    std::vector<int> initialStarterIDs;
    std::vector<int> initialBenchIDs;
    std::vector<StartingTeamData> localisedStartingTeamData;
    std::vector<int> initialBattingOrder;
    /// One bowler an over.
    std::vector<int> initialBowlingOrder;
    int initialGuardplay = 3;
    int initialPowerplay = 3;

    RECORD(GameStartDesignData, initialUnlockedKitIDs, initialEmblemPool, twoStarsEmblemIDs, numberOfEmblemsAwarded,
           initialUnlockedChatPacks, initialSelectedChatMessages, initialCaptain, initialStarterIDs, initialBenchIDs,
           localisedStartingTeamData, initialBattingOrder, initialBowlingOrder, initialGuardplay, initialPowerplay);
};

}
