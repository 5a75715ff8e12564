#pragma once

#include "model/save/SaveData.h"

#include <concepts>

namespace contract
{
struct GDPR_DeletionUserData;
}

namespace model
{
struct LeagueTeamData;
struct TutorialPackUserData;
struct TutorialPlayerData;
}

// Reads any of a player's records by its type, without its caller compiling a JSON reader.

namespace client
{

/// A record that the backend keeps for a player, and that is no field of `SaveData`.
template <class T>
concept RecordBesideSave = std::same_as<T, model::TutorialPlayerData> || std::same_as<T, model::TutorialPackUserData> ||
    std::same_as<T, model::LeagueTeamData> || std::same_as<T, contract::GDPR_DeletionUserData>;

namespace detail
{

template <class T>
std::shared_ptr<T> ReadBesideSave(std::string_view text);
/// A save that holds the one record.
model::SaveData ReadIntoSave(std::string_view recordName, std::string_view text);

}

/// Null for the JSON null. Throws `JsonError`.
template <class T>
std::shared_ptr<T> ReadUserRecord(std::string_view text)
{
    if constexpr (RecordBesideSave<T>)
        return detail::ReadBesideSave<T>(text);
    else
        return detail::ReadIntoSave(T::kRecordName, text).template Field<T>();
}

}
