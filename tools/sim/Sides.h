#pragma once

#include "model/team/SideBuilder.h"
#include "model/team/Team.h"

namespace sim
{

/// The two sides of a run, as its sides file holds them.
struct Sides
{
    model::SidePlan home;
    model::SidePlan away;

    RECORD(Sides, home, away);

    /// The same rating always gives the same two sides, so that any match of a run can be played again by its seed.
    static Sides Pick(float rating);
    /// Throws, with a reason of one line, for a file that is missing or is no sides file.
    static Sides Read(const std::string& path);
    /// Spells out the captains and orders that were left to the game, ready to be edited.
    void Write(const std::string& path) const;

    // Both throw `std::invalid_argument` for a side that may not take the field.
    model::Team BuildHome() const;
    model::Team BuildAway() const;
};

}
