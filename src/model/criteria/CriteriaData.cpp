/*
 * Parses a criteria path into names and walks them through the context's resolvers, each step
 * receiving the value of the last.
 */
#include "model/criteria/CriteriaData.h"

#include "foundation/text/Words.h"
#include "foundation/util/Collections.h"
#include "model/criteria/CriteriaResolvers.h"

namespace model
{
namespace
{

Criteria ParseName(std::string_view text)
{
    const auto name = EnumFromName<Criteria>(text);
    if (!name)
        throw CriteriaError("Could not parse " + std::string(text) + ".");
    // A name the enumeration knows but no resolver serves is refused, with the wording the content tools know.
    if (!CriteriaEnum::IsServed(*name))
        throw CriteriaError("Criteria value is not implemented: " + std::string(text) + ".");
    return *name;
}

}

CriteriaData CriteriaData::GetCriteriaData(std::string_view text)
{
    // All names are checked here, so a misspelt one fails when the text is parsed and not when it
    // is evaluated.
    return {.criteria = Select(Split(text, '_'), ParseName), .criteriaString = std::string(text)};
}

CriteriaValue CriteriaData::GetData(const CriteriaContext& context) const
{
    CriteriaValue value;
    for (const Criteria name : criteria)
    {
        value = context.resolvers->GetData(name, value, context);
        // Stopping here spares later resolvers from being asked about a missing value.
        if (value.IsNothing())
            break;
    }
    return value;
}

CriteriaType CriteriaData::GetDataType() const
{
    // An empty path asks for Count, which has no type, so the call throws instead of reading past
    // the vector. A path ending on an untyped name throws as well.
    return CriteriaEnum::GetDataType(criteria.empty() ? Criteria::Count : criteria.back());
}

}
