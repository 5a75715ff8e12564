#pragma once

#include "backend/TestBackend.h"
#include "backend/bots/Bots.h"
#include "engine/match/FixtureSetup.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "engine/match/statistics/MatchHistory.h"
#include "model/team/Team.h"

namespace backend
{

/// What the client would post of a fixture that ended with these runs.
inline contract::RequestOnMatchEnd PostOf(TestBackend& backend, const model::MatchData& fixture, int ownRuns,
                                          int opponentRuns)
{
    const auto entry = std::make_shared<model::MatchHistoryEntry>(model::MatchHistoryEntry{
        .seed = fixture.GetSeed(),
        .homeTeamPlayfabID = backend.playerID,
        .awayTeamPlayfabID = fixture.GetOpponentID(backend.playerID),
        .homeBatFirst = true,
        .homeOvers = 20,
        .homeRuns = ownRuns,
        .homeNetRunRate = static_cast<float>(ownRuns - opponentRuns) / 20,
        .awayOvers = 18.5f,
        .awayRuns = opponentRuns,
        .awayNetRunRate = static_cast<float>(opponentRuns - ownRuns) / 20,
        .homeWickets = 4,
        .awayWickets = 10,
    });
    return {{}, fixture.r, entry->GetResult(backend.playerID), false, false, entry};
}

/// How a client plays a fixture: `arrange` changes the user's club before the match copies it, and `duringPlay` acts
/// on the match before it is played to the end.
struct ClientPlay
{
    std::function<void(model::Team& user)> arrange;
    std::function<void(engine::SimData& match)> duringPlay;
};

/// The side as the client has it, the opponent as the client is sent it, and the match played with the engine and
/// posted with what it was played with, as the game posts it.
inline contract::RequestOnMatchEnd PlayAndPost(TestBackend& backend, const model::MatchData& fixture,
                                               model::MatchMode mode, DateTime start, const ClientPlay& play = {})
{
    auto [user, opponent] = backend.With([&](Career& career) {
        const std::string opponentID = fixture.GetOpponentID(career.id());
        const model::CompetitionTeamData* club = career.Read<model::LeagueTeamData>().FindTeam(opponentID);
        return std::pair(
            model::Team(*career.BuildTeam()),
            model::Team(opponentID,
                        club && mode != model::MatchMode::Quick ? club->saveData : Bots::Find(opponentID)->BuildSave(),
                        true));
    });
    if (play.arrange)
        play.arrange(user);

    engine::SimData match(engine::SetupOfUsersFixture(fixture, mode, start), user, opponent);
    if (play.duringPlay)
        play.duringPlay(match);
    match.CompleteMatch();

    contract::RequestOnMatchEnd request = PostOf(backend, fixture, 0, 0);
    *request.matchHistoryEntry = engine::BuildMatchHistoryEntry(match);
    request.playerResult = request.matchHistoryEntry->GetResult(backend.playerID);
    const model::SaveData& played = *match.FindPlayerTeam()->team.data;
    request.replayData = std::make_shared<contract::MatchReplayData>(contract::MatchReplayData{
        .squadUserData = played.squadUserData,
        .tacticsUserData = played.tacticsUserData,
        .fitnessUserData = played.fitnessUserData,
        .trainingUserData = played.trainingUserData,
        .quickMatchesPlayed = played.quickMatchUserData ? played.quickMatchUserData->totalMatches : 0,
        .quickMatchLossesInRow = played.quickMatchUserData ? played.quickMatchUserData->lossesInRow : 0,
        .orders = std::make_shared<Json>(ToJson(match.orders)),
    });
    return request;
}

}
