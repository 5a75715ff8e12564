#pragma once

#include "model/save/SaveData.h"

namespace contract
{
struct FinanceModifyResult;
}

namespace game
{

/// The user's records that one result of the backend carries, with those of the results inside it. The result may be
/// a user record itself.
class ArrivedRecords
{
public:
    /// Holds what arrived and nothing else. Of two copies of a record, the outer result's counts.
    model::SaveData records;
    /// The new balances, when the result changed the wallet. They point into the result.
    const contract::FinanceModifyResult* balances = nullptr;

    template <Record Result>
    explicit ArrivedRecords(const Result& result)
    {
        if (!WithField<Result>([&](auto& field) { field = std::make_shared<Result>(result); }))
            Take(result, true);
    }

    template <class Result>
    explicit ArrivedRecords(const std::shared_ptr<Result>& result)
    {
        if (result && !WithField<Result>([&](auto& field) { field = result; }))
            Take(*result, true);
    }

private:
    /// False when a save holds no `T`.
    template <class T>
    bool WithField(const auto& use)
    {
        bool isFound = false;
        const auto visit = [&]<class Field>(Field& field) {
            if constexpr (std::is_same_v<Field, std::shared_ptr<T>>)
            {
                use(field);
                isFound = true;
            }
        };
        records.VisitFields([&](auto&... fields) { (visit(fields), ...); });
        return isFound;
    }

    template <class Result>
    void Take(const Result& result, bool isOuter)
    {
        if constexpr (std::is_same_v<Result, contract::FinanceModifyResult>)
        {
            if (!result.success)
                return;
            balances = &result;
        }
        if constexpr (!std::is_void_v<typename Result::RecordBase>)
            Take<typename Result::RecordBase>(result, isOuter);
        const_cast<Result&>(result).VisitFields([&](const auto&... members) { (TakeMember(members, isOuter), ...); });
    }

    template <class T>
    void TakeMember(const std::shared_ptr<T>& record, bool isOuter)
    {
        WithField<T>([&](auto& field) {
            if (record && (isOuter || !field))
                field = record;
        });
    }

    template <Record Result>
    void TakeMember(const std::optional<Result>& inner, bool)
    {
        if (inner)
            Take(*inner, false);
    }

    void TakeMember(const auto&, bool) {}
};

}
