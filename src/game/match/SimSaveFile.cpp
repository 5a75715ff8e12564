#include "game/match/SimSaveFile.h"

#include "client/calls/PlayfabUtilities.h"
#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "foundation/json/Serialise.h"
#include "model/design/GlobalDataBlocks.h"
#include "platform/core/Compression.h"

#include <fmt/core.h>

namespace game
{
namespace
{

using Format = SimSaveFileHeader::Format;

constexpr JsonRules kRules = JsonRules::KVOSerializationStrategy;

// A text's length is written seven bits to a byte, lowest first, with the top bit set on all bytes but the last.
constexpr int kLengthBits = 7;
constexpr int kLongestLengthBytes = 5;
constexpr size_t kMoreFollows = 1 << kLengthBits;

/// The ball that the match goes on from. A watched match holds a ball that has been shown and counted, with the
/// top bar already showing it, until its banners have gone; the match is past that ball, and resuming from it would
/// take its runs back and bowl it again.
engine::BallPosition PositionToGoOnFrom(const engine::SimData& match)
{
    const engine::BallPosition current = match.currentPosition();
    const engine::OverState* over = match.GetCurrentOver();
    const engine::BallState* ball = match.GetCurrentBall();
    if (!over || !ball || !ball->IsComplete())
        return current;
    // An innings that ends before its last over is done leaves that over's later slots empty.
    if (match.GetCurrentInning().IsComplete())
        return {current.inningIndex + 1, 0, 0};
    // A wide or a no-ball opens a further slot in the over.
    if (over->IsLastBall(*ball))
        return {current.inningIndex, current.overIndex + 1, 0};
    return {current.inningIndex, current.overIndex, current.ballIndex + 1};
}

std::string WithLength(std::string_view text)
{
    std::string bytes;
    size_t length = text.size();
    for (; length >= kMoreFollows; length >>= kLengthBits)
        bytes += static_cast<char>(length | kMoreFollows);
    bytes += static_cast<char>(length);
    return bytes.append(text);
}

std::string_view TakeBytes(std::string_view& rest, size_t count)
{
    if (count > rest.size())
        throw std::runtime_error("The file ends too early");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

std::string_view TakeText(std::string_view& rest)
{
    size_t length = 0;
    for (int i = 0; i < kLongestLengthBytes; ++i)
    {
        const size_t byte = static_cast<unsigned char>(TakeBytes(rest, 1).front());
        length |= (byte % kMoreFollows) << (i * kLengthBits);
        if (byte < kMoreFollows)
            return TakeBytes(rest, length);
    }
    throw std::runtime_error("A text's length is damaged");
}

SimSaveFileHeader TakeHeader(std::string_view& rest)
{
    return Deserialise<SimSaveFileHeader>(TakeText(rest), kRules);
}

/// "2024-05-01T10:20:30.1234500Z": always with seven decimals.
std::string FormatRoundTrip(DateTime moment)
{
    const DateTime second = std::chrono::floor<std::chrono::seconds>(moment);
    std::string text = FormatIso8601(second);
    return text.insert(text.size() - 1, fmt::format(".{:07}", (moment - second).count()));
}

std::string WriteHeader(const SimSaveFileHeader& header)
{
    // These two are for whoever looks at a file. They are never read back.
    Json::Object members = {{"dateTime", ToJson(header.dateTime())}, {"dataFormat", ToJson(header.dataFormat())}};
    const Json fields = ToJson(header);
    std::ranges::copy(fields.AsObject(), std::back_inserter(members));
    return Json(std::move(members)).Dump();
}

}

SimSaveFileHeader SimSaveFileHeader::For(int64_t matchID, model::MatchMode mode)
{
    const auto season = model::SeasonGlobalData::instance()->GetActiveSeason();
    return {.match_id = matchID,
            .season = season ? season->iteration : -1,
            .game_version = client::PlayfabUtilities::GetVersion(),
            .game_mode = ToIndex(mode)};
}

bool SimSaveFileHeader::IsValid(int64_t matchID, model::MatchMode mode) const
{
    const SimSaveFileHeader wanted = For(matchID, mode);
    return header_version == wanted.header_version && season == wanted.season && game_version == wanted.game_version &&
           match_id == wanted.match_id && game_mode == wanted.game_mode;
}

SimSaveFileData SimSaveFileData::Of(const engine::SimData& match)
{
    const engine::BallPosition goOnFrom = PositionToGoOnFrom(match);
    SimSaveFileData data{.simData = match.GetSetup(),
                         .inningIndex = goOnFrom.inningIndex,
                         .overIndex = goOnFrom.overIndex,
                         .ballIndex = goOnFrom.ballIndex};
    data.teams.reserve(match.teams().size());
    for (const auto& side : match.teams())
        data.teams.push_back(side->team);
    return data;
}

bool SimSaveFileData::IsValid(int64_t matchID) const
{
    return simData && simData->matchData.id == matchID && teams.size() == engine::SimData::teamCount;
}

std::string SimSaveFile::Encode(DateTime now)
{
    const std::string body = Gzip(Serialise(data));
    header.data_format = ToIndex(Format::Binary);
    header.data_size = static_cast<int>(body.size());
    header.date = FormatRoundTrip(now);
    return WithLength(WriteHeader(header)) + body;
}

SimSaveFileHeader SimSaveFile::DecodeHeader(std::string_view bytes)
{
    return TakeHeader(bytes);
}

std::optional<SimSaveFile> SimSaveFile::Decode(std::string_view bytes)
{
    const SimSaveFileHeader header = TakeHeader(bytes);
    if (header.data_size <= 0)
        return std::nullopt;

    switch (header.dataFormat())
    {
    case Format::Binary:
        return SimSaveFile{header, Deserialise<SimSaveFileData>(Gunzip(TakeBytes(bytes, header.data_size)), kRules)};
    case Format::Json:
    case Format::JsonPretty:
        return SimSaveFile{header, Deserialise<SimSaveFileData>(TakeText(bytes), kRules)};
    default:
        return std::nullopt;
    }
}

}
