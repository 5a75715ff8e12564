#pragma once

#include "model/criteria/CriteriaContext.h"
#include "model/criteria/CriteriaEnum.h"

#include <functional>

namespace model
{

/// Says what each name gives: at the start of a path, and after each kind of object. A table is filled once and
/// then only read, so threads may share it. A layer adds its own to a copy of the table below it:
///
///     CriteriaResolvers resolvers = ModelCriteria();
///     resolvers.AddRoot(Criteria::SimData, [](const CriteriaContext& context) { return context.simulation; });
///     resolvers.AddKind<OverState>("Sim Over Data Criteria type is not implemented: {0}");
///     resolvers.Add<OverState>(Criteria::Runs, &OverState::GetTotalRuns);
///
/// A resolver takes the object, and the context after it if it needs that. It returns anything that makes a
/// `CriteriaValue`: objects go by pointer. Adding a name again replaces its resolver.
class CriteriaResolvers
{
public:
    CriteriaResolvers();

    /// The name's value after `before`. A value of no registered kind hands the name to the root.
    /// A failure is logged and passed on.
    CriteriaValue GetData(Criteria name, const CriteriaValue& before, const CriteriaContext& context) const;

    /// `unknownName` is the failure for a name that the kind does not serve, with "{0}" for the name: a path that the
    /// content could spell but no table of the kind lists. The texts are the ones the tables give for such a name.
    template <class T>
    void AddKind(std::string unknownName)
    {
        mKinds.push_back({CriteriaObject::KindOf<T>(), std::move(unknownName)});
    }

    template <class T, class Resolve>
    void Add(Criteria name, Resolve resolve)
    {
        Set(CriteriaObject::KindOf<T>(), name,
            [resolve](const CriteriaValue& before, const CriteriaContext& context) -> CriteriaValue {
                const T& object = *before.GetIf<CriteriaObject>()->As<T>();
                if constexpr (std::is_invocable_v<Resolve, const T&>)
                    return std::invoke(resolve, object);
                else
                    return resolve(object, context);
            });
    }

    /// A root name's resolver takes the context, or nothing.
    template <class Resolve>
    void AddRoot(Criteria name, Resolve resolve)
    {
        Set(kRoot, name, [resolve](const CriteriaValue&, const CriteriaContext& context) -> CriteriaValue {
            if constexpr (std::is_invocable_v<Resolve>)
                return resolve();
            else
                return resolve(context);
        });
    }

    /// A name that reworks the plain value before it, as in "Number_Ordinal".
    void AddFormattingOption(Criteria name,
                             CriteriaValue (*format)(const CriteriaValue& before, const CriteriaContext& context));

    /// A name whose value never changes.
    template <class T>
    void AddConstant(Criteria name, CriteriaValue value)
    {
        SetConstant(CriteriaObject::KindOf<T>(), name, std::move(value));
    }
    void AddRootConstant(Criteria name, CriteriaValue value) { SetConstant(kRoot, name, std::move(value)); }

    /// Whether the root or any kind of this table serves the name.
    bool Serves(Criteria name) const;

private:
    using Resolver = std::function<CriteriaValue(const CriteriaValue& before, const CriteriaContext&)>;
    static constexpr CriteriaObject::Kind kRoot = nullptr;

    struct KnownKind
    {
        CriteriaObject::Kind kind;
        std::string unknownName;
    };

    struct Meaning
    {
        CriteriaObject::Kind kind;
        Resolver resolve;
    };

    void Set(CriteriaObject::Kind kind, Criteria name, Resolver resolve);
    void SetConstant(CriteriaObject::Kind kind, Criteria name, CriteriaValue value);
    const Resolver* Find(CriteriaObject::Kind kind, Criteria name) const;
    const Resolver& ResolverFor(Criteria name, const CriteriaValue& before) const;

    std::vector<KnownKind> mKinds;
    std::vector<std::vector<Meaning>> mMeaningsByName;
};

/// Writes a value that match feedback and preparation judge the team by to the log, and passes it on.
CriteriaValue Logged(std::string_view label, CriteriaValue value);

}
