#pragma once

#include "foundation/json/Record.h"
#include "foundation/text/StringVariableParser.h"
#include "foundation/util/Enum.h"

#include <optional>

namespace model
{

using foundation::CriteriaObject;
struct CriteriaContext;

/// The moment of a match that calls for a line of commentary.
ENUM(CommentaryGroupType, Delivery, DeliveryResult, Toss, PowerplayEnd, BatsmanChange, OverStart, OverEnd, InningScore,
     InningEnd, PlayerOfTheMatch, MatchEnd, Count);

/// One line of commentary.
struct MatchCommentaryEntryData
{
    using GroupType = CommentaryGroupType;

    int ID = 0;
    GroupType grouptype = GroupType::Delivery;
    /// Empty for a line that always fits.
    std::string criteria;
    /// The line as plain text, used when there is no `descriptionID`.
    std::string description;
    std::string descriptionID;
    /// A `DeliveryResult` line with this flag is kept as the delivery's ball-by-ball line.
    bool ballByBall = false;

    RECORD(MatchCommentaryEntryData, ID, grouptype, criteria, description, descriptionID, ballByBall);

    /// The line's text, its placeholders read with the variables given (commentary gives the delivery).
    std::string GetDescription(const StringVariableParser& variables = {}) const;
    /// Whether the line fits the delivery, which is the engine's `BallState`. One whose criteria throw does.
    bool Evaluate(CriteriaObject ballState, const CriteriaContext& context) const;
    /// The same, in a context that holds the delivery; nothing when the criteria throw.
    std::optional<bool> Judge(const CriteriaContext& context) const;
};

struct MatchCommentaryEntryGroup
{
    CommentaryGroupType groupType = CommentaryGroupType::Delivery;
    std::vector<MatchCommentaryEntryData> entries;
};

/// Everything that the commentator can say.
struct MatchCommentaryDatabase
{
    std::vector<MatchCommentaryEntryData> data;

    RECORD(MatchCommentaryDatabase, data);

    /// The same lines by group. A group's position is its type.
    std::vector<MatchCommentaryEntryGroup> dataByGroups;

    /// Sorts the lines into their groups.
    void OnLoaded();
};

}
