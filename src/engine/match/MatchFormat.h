#pragma once

#include "foundation/util/Enum.h"

namespace engine
{

/// `Count` means that no format is set.
ENUM(MatchFormatType, T10, T20, T50, Tutorial, Count);

/// The size of a match.
struct MatchFormat
{
    using Type = MatchFormatType;

    Type formatType;
    int oversPerInning;
    int maxBowlsOversPerPlayer;
    int ballsPerOver = 6;
    int wicketsPerInning = 10;
    int guardUsesPerInning = 2 * ballsPerOver;

    static const MatchFormat t10, t20, t50, tutorial;

    /// Throws `std::invalid_argument` for a value that is no format.
    static const MatchFormat& Get(Type type);
};

inline constexpr MatchFormat MatchFormat::t10{
    .formatType = Type::T10, .oversPerInning = 10, .maxBowlsOversPerPlayer = 2};
inline constexpr MatchFormat MatchFormat::t20{
    .formatType = Type::T20, .oversPerInning = 20, .maxBowlsOversPerPlayer = 4};
inline constexpr MatchFormat MatchFormat::t50{
    .formatType = Type::T50, .oversPerInning = 50, .maxBowlsOversPerPlayer = 10};
inline constexpr MatchFormat MatchFormat::tutorial{
    .formatType = Type::Tutorial, .oversPerInning = 5, .maxBowlsOversPerPlayer = 1};

}
