/*
 * Resolves one name of a path at a time. Each name has a short list of meanings, one per object
 * kind plus possibly one for the root, and the kind of the value before it picks among them. Setup
 * fills the lists through `Set`, and `GetData` only reads them.
 */
#include "model/criteria/CriteriaResolvers.h"

#include "foundation/util/Debug.h"

#include <fmt/format.h>

#include <algorithm>

namespace model
{

CriteriaValue Logged(std::string_view label, CriteriaValue value)
{
    Debug::LogFormat("{} {}", label, value.ToString());
    return value;
}

// The extra slot makes `Count` itself a valid index; `at` throws for anything beyond it.
CriteriaResolvers::CriteriaResolvers() : mMeaningsByName(ToIndex(Criteria::Count) + 1) {}

CriteriaValue CriteriaResolvers::GetData(Criteria name, const CriteriaValue& before,
                                         const CriteriaContext& context) const
{
    try
    {
        // Both a failed lookup and an exception from the resolver itself end in the handler below,
        // which rethrows the same exception, so its type survives.
        return ResolverFor(name, before)(before, context);
    }
    catch (const std::exception&)
    {
        Debug::LogError("Exception thrown. Criteria " + EnumName(name));
        throw;
    }
}

void CriteriaResolvers::AddFormattingOption(Criteria name,
                                            CriteriaValue (*format)(const CriteriaValue&, const CriteriaContext&))
{
    // Stored under the root because a plain value has no object kind, so the lookup ends there.
    // The resolver still receives that value as `before`.
    Set(kRoot, name, format);
}

bool CriteriaResolvers::Serves(Criteria name) const
{
    return !mMeaningsByName.at(ToIndex(name)).empty();
}

void CriteriaResolvers::Set(CriteriaObject::Kind kind, Criteria name, Resolver resolve)
{
    auto& meanings = mMeaningsByName.at(ToIndex(name));
    // Keeps at most one meaning per kind, so the first match in `Find` is the only one.
    std::erase_if(meanings, [kind](const Meaning& meaning) { return meaning.kind == kind; });
    meanings.push_back({kind, std::move(resolve)});
}

void CriteriaResolvers::SetConstant(CriteriaObject::Kind kind, Criteria name, CriteriaValue value)
{
    Set(kind, name, [value = std::move(value)](const CriteriaValue&, const CriteriaContext&) { return value; });
}

const CriteriaResolvers::Resolver* CriteriaResolvers::Find(CriteriaObject::Kind kind, Criteria name) const
{
    for (const Meaning& meaning : mMeaningsByName.at(ToIndex(name)))
        if (meaning.kind == kind)
            return &meaning.resolve;
    return nullptr;
}

const CriteriaResolvers::Resolver& CriteriaResolvers::ResolverFor(Criteria name, const CriteriaValue& before) const
{
    if (const auto* object = before.GetIf<CriteriaObject>())
    {
        if (const Resolver* resolver = Find(object->kind(), name))
            return *resolver;
        // A registered kind ends the search here: its unknown names fail with its own wording,
        // even if the root serves them.
        if (const auto known = std::ranges::find(mKinds, object->kind(), &KnownKind::kind); known != mKinds.end())
            throw CriteriaError(fmt::format(fmt::runtime(known->unknownName), EnumName(name)));
    }
    if (const Resolver* resolver = Find(kRoot, name))
        return *resolver;
    // Neither the object's kind nor the start of a path serves the name: the content asked for a value that does
    // not exist, and is refused with the wording the content tools know.
    throw CriteriaError(
        fmt::format("Criteria value is not implemented: {0}. Object:{1}", EnumName(name), before.ToString()));
}

}
