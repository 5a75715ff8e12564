#pragma once

#include "foundation/text/Localisation.h"
#include "model/competitions/SeasonTypes.h"

#include <string>

namespace ui
{

/// The name of the play-offs that a place in the table leads to: "League championship", "Open championship" or
/// "Outside the play-offs".
inline std::string PlayoffStateText(model::PlayoffState state)
{
    switch (state)
    {
    case model::PlayoffState::LeagueChampionship:
        return Localisation::Localise(TextId{"KVO_Home_", 56});
    case model::PlayoffState::OpenChampionship:
        return Localisation::Localise(TextId{"KVO_Home_", 57});
    default:
        return Localisation::Localise(TextId{"KVO_Home_", 58});
    }
}

}
