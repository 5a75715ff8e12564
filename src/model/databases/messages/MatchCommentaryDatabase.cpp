/*
 * Decides which commentary lines fit a delivery, gives their text and sorts them by the moment
 * they belong to. `Evaluate` puts the delivery into the context and leaves the verdict to `Judge`.
 */
#include "model/databases/messages/MatchCommentaryDatabase.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/databases/LoadDatabase.h"

namespace model
{

DEFINE_DATABASE(MatchCommentaryDatabase, matchCommentaryDatabase, "Databases/MatchCommentaryDatabase");

std::string MatchCommentaryEntryData::GetDescription(const StringVariableParser& variables) const
{
    return descriptionID.empty() ? description : Localisation::Localise(descriptionID, variables);
}

bool MatchCommentaryEntryData::Evaluate(CriteriaObject ballState, const CriteriaContext& context) const
{
    // The caller's context is const, so the delivery goes into a copy.
    CriteriaContext described = context;
    described.variables.ballState = ballState;
    return Judge(described).value_or(true);
}

std::optional<bool> MatchCommentaryEntryData::Judge(const CriteriaContext& context) const
{
    if (criteria.empty())
        return true;
    try
    {
        return EvaluateCriteria(criteria, context);
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

void MatchCommentaryDatabase::OnLoaded()
{
    // Clearing first keeps a second run from appending the groups again. A type without lines
    // still gets an empty group, or later groups would shift from their positions. The entries are
    // copies of the rows in `data`.
    dataByGroups.clear();
    for (const CommentaryGroupType type : EnumValues<CommentaryGroupType>())
        if (type != CommentaryGroupType::Count)
            dataByGroups.push_back({type, Where(data, [type](const auto& line) { return line.grouptype == type; })});
}

}
