#pragma once

#include "foundation/json/Record.h"
#include "model/cards/CricketVocabulary.h"
#include "model/team/TacticTypes.h"

#include <array>

namespace model
{

/// Up, neutral or down.
ENUM(TacticArrowDirection, U, N, D);

/// The pieces of the pitch diagram that pictures an option.
ENUM(FieldSection, ArrowDriven, ArrowLeft, ArrowRight, AreaAll, AreaLeft, AreaRight, AreaUp, AreaDown, BallAll,
     BallLong, BallShort);

/// What one option gains and costs.
struct TacticTraits
{
    /// Which of the interface's three tactics colours a list is shown in.
    enum class Colour
    {
        Positive,
        Negative,
        Neutral,
    };

    std::vector<TacticStat> positiveTraits;
    std::vector<TacticStat> negativeTraits;
    /// Colour codes: "G", "R" or "W".
    std::string positiveColour;
    std::string negativeColour;
    TacticArrowDirection positiveDirection = TacticArrowDirection::U;
    TacticArrowDirection negativeDirection = TacticArrowDirection::U;

    RECORD(TacticTraits, positiveTraits, negativeTraits, positiveColour, negativeColour, positiveDirection,
           negativeDirection);

    static Colour GetColour(std::string_view code);
};

struct TacticTraitsContainer
{
    /// By option.
    std::vector<TacticTraits> Traits;

    RECORD(TacticTraitsContainer, Traits);
};

struct TacticDatabaseEntry
{
    PlayerOrder playerOrder = PlayerOrder::Batting;
    TacticsEnum tacticName = TacticsEnum::TeamBattingMentality;
    TacticType tacticType = TacticType::AggressionTactic;
    TacticTraitsContainer traits;
    /// An image key; empty for a tactic that is shown as a pitch diagram.
    std::string icon;

    RECORD(TacticDatabaseEntry, playerOrder, tacticName, tacticType, traits, icon);
};

/// How the screens name, picture and explain the eight tactics. What they do is the match engine's business.
struct TacticsDatabase
{
    using TacticsEnum = model::TacticsEnum;
    using TacticType = model::TacticType;
    using AggressionTactic = model::AggressionTactic;
    using SidePreferenceTactic = model::SidePreferenceTactic;
    using BatterStanceTactic = model::BatterStanceTactic;
    using WicketKeeperTactic = model::WicketKeeperTactic;
    using BowlLengthTactic = model::BowlLengthTactic;
    using TacticStat = model::TacticStat;
    using TacticArrowDirection = model::TacticArrowDirection;
    using TacticTraits = model::TacticTraits;
    using TacticDatabaseEntry = model::TacticDatabaseEntry;

    /// In the order of `TacticsEnum`.
    std::vector<TacticDatabaseEntry> data;

    RECORD(TacticsDatabase, data);

    /// Null for a tactic without a row.
    const TacticDatabaseEntry* GetTacticData(TacticsEnum tactic) const;
    std::vector<TacticDatabaseEntry> GetTacticData(PlayerOrder side) const;
    std::optional<TacticType> GetSubTacticType(TacticsEnum tactic) const;
    /// Null for an unknown tactic or option.
    const TacticTraits* GetTraits(TacticsEnum tactic, int option) const;
    /// The image key of each tactic, by `TacticsEnum`; empty for a tactic without one.
    std::vector<std::string> GetSprites() const;

    /// One piece for each option, for the four tactics that have a diagram.
    static std::optional<std::array<FieldSection, 3>> GetFieldSections(TacticsEnum tactic);
    static std::string GetPositionHeaderShort(TacticsEnum tactic);
};

}
