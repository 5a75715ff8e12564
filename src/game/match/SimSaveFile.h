#pragma once

#include "engine/match/BallPosition.h"
#include "engine/match/MatchSetup.h"
#include "model/team/Team.h"

namespace engine
{
class SimData;
}

namespace game
{

/// Opens a match's save file, and tells whether the rest is worth reading.
struct SimSaveFileHeader
{
    NESTED_ENUM(Format, Invalid = -1, Json, JsonPretty, Binary);

    static constexpr int header_version_current = 2;

    int header_version = header_version_current;
    int data_format = -1;
    int64_t match_id = -1;
    /// The iteration of the season that was running, or -1.
    int season = -1;
    std::string game_version;
    int game_mode = 0;
    std::string header_extra_data;
    bool json_format = false;
    /// The bytes of the packed body.
    int data_size = 0;
    /// When it was written.
    std::string date;

    RECORD(SimSaveFileHeader, header_version, data_format, match_id, season, game_version, game_mode, header_extra_data,
           json_format, data_size, date);

    /// What this version of the game writes for a match in the running season, before the body is known.
    static SimSaveFileHeader For(int64_t matchID, model::MatchMode mode);

    Format dataFormat() const { return Format(data_format); }
    DateTime dateTime() const { return ParseIso8601(date).value_or(DateTime()); }
    /// The file is that match's, in that mode, from this version of the game and this season.
    bool IsValid(int64_t matchID, model::MatchMode mode) const;
};

/// What it takes to play a match again up to the ball that it had reached.
struct SimSaveFileData
{
    std::optional<engine::MatchSetup> simData;
    /// Home, then away.
    std::vector<model::Team> teams;
    /// The ball to go on from: the one after a ball that has been shown and counted, even while the match is held on
    /// it.
    int inningIndex = 0;
    int overIndex = 0;
    int ballIndex = 0;

    RECORD(SimSaveFileData, simData, teams, inningIndex, overIndex, ballIndex);

    static SimSaveFileData Of(const engine::SimData& match);

    bool IsValid(int64_t matchID) const;
    engine::BallPosition position() const { return {inningIndex, overIndex, ballIndex}; }
};

/// A match's save file: the header as JSON behind its length, then the data as gzipped JSON.
struct SimSaveFile
{
    SimSaveFileHeader header;
    SimSaveFileData data;

    /// Completes the header with the body's format and size and with the time.
    std::string Encode(DateTime now);

    // Both throw for bytes that are damaged or cut short.
    static SimSaveFileHeader DecodeHeader(std::string_view bytes);
    /// Nothing when the header announces no data, or a format that is not known.
    static std::optional<SimSaveFile> Decode(std::string_view bytes);
};

}
