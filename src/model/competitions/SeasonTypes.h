#pragma once

#include "foundation/text/TextId.h"
#include "model/databases/CompetitionTypes.h"

namespace model
{

/// A match as one side sees it. The number is also what it earns in a league.
ENUM(MatchResult, Lose, Draw, Win, Count);

/// The stage of a league season.
ENUM(LeagueProgress, LeagueStart, LeagueInProgress, LeagueEnd, Playoff);

/// The play-offs that a place in the table leads to.
ENUM(PlayoffState, None, OpenChampionship, LeagueChampionship, Count);

/// The play-offs' four fixtures, in the bracket's order.
ENUM(PlayoffProgress, Qualifier1, Eliminator1, Qualifier2, Final, Count);

constexpr std::optional<TextId> LocalisationIDOf(PlayoffProgress stage)
{
    if (stage < PlayoffProgress::Qualifier1 || stage > PlayoffProgress::Final)
        return std::nullopt;
    return TextId{"KVO_Playoff_", ToIndex(stage) + 1};
}

ENUM(PositionChange, None, Up, Down);

/// The teams in one play-off bracket.
constexpr int kPlayoffTeamCount = 4;

/// The clubs that finish a season in this many top places, play-offs included, go up a league. Nobody goes down.
constexpr int kPromotionPlaces = 3;

/// The top four play for the league championship and the next four for the open one. Positions count from 0.
constexpr PlayoffState GetPlayoffState(int position)
{
    if (position < 0 || position >= 2 * kPlayoffTeamCount)
        return PlayoffState::None;
    return position < kPlayoffTeamCount ? PlayoffState::LeagueChampionship : PlayoffState::OpenChampionship;
}

constexpr PointZone GetPointZone(int position)
{
    return position == 0 ? PointZone::Champion : PointZone::None;
}

}
