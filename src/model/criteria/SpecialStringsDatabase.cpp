/*
 * Fills the placeholders of localised texts by reading criteria paths. The paths are parsed once
 * on loading; each placeholder then looks up its path by name and reads it in a context built for
 * that text.
 */
#include "model/criteria/SpecialStringsDatabase.h"

#include "foundation/text/Placeholders.h"
#include "model/criteria/TextVariables.h"
#include "model/databases/LoadDatabase.h"

namespace model
{
namespace
{

CriteriaContext ContextOf(const StringVariableParser& variables)
{
    const CriteriaContext* named = variables.context.As<CriteriaContext>();
    // A context named by the text comes first, then the thread's game context, then an empty one.
    // It is copied, so setting the variables leaves the source as it was.
    CriteriaContext context = named ? *named : gameTextContext ? gameTextContext() : CriteriaContext();
    context.variables = variables;
    return context;
}

std::optional<std::string> ResolvePlaceholder(std::string_view name, const StringVariableParser& variables)
{
    const CriteriaData& path = Databases::instance().specialStringsDatabase().GetEntry(name);
    const CriteriaValue value = path.GetData(ContextOf(variables));
    return value.IsNothing() ? std::nullopt : std::optional(value.ToString());
}

}

DEFINE_DATABASE(SpecialStringsDatabase, specialStringsDatabase, "Databases/SpecialStringsDatabase");

void SpecialStringsDatabase::OnLoaded()
{
    // A name listed twice keeps its first entry.
    for (const std::string& name : data)
        mPaths.try_emplace(name, CriteriaData::GetCriteriaData(name));
}

const CriteriaData& SpecialStringsDatabase::GetEntry(std::string_view specialString) const
{
    const auto found = mPaths.find(specialString);
    if (found == mPaths.end())
        throw CriteriaError("No data found for special string: " + std::string(specialString));
    return found->second;
}

void InstallPlaceholderResolver()
{
    LocalisationUtility::SetPlaceholderResolver(ResolvePlaceholder);
}

}
