#pragma once

#include <string_view>

/// Makes a struct a record: the listed members are its JSON members, under their own names and in this order.
///
///     struct PlayerSwap
///     {
///         std::string swapOutID;
///         int round = -1;
///         std::optional<std::vector<int>> order;
///
///         RECORD(PlayerSwap, swapOutID, round, order);
///     };
///
/// A member that the JSON omits keeps its initialiser, null empties it, and a list or record that is present replaces
/// the default whole. Use `std::optional` or `std::shared_ptr` where null and empty mean different things.
/// A trailing underscore is not part of a member's JSON name, for names that are keywords.
///
/// This header is all that a record needs. Serialise.h reads and writes them.
#define RECORD(Type, ...) RECORD_FIELD_TABLE(void, Type, __VA_ARGS__)

/// The same for a record that derives from another, whose members come first.
#define DERIVED_RECORD(Type, Base, ...) RECORD_FIELD_TABLE(Base, Type, __VA_ARGS__)

#define RECORD_FIELD_TABLE(Base, Type, ...)                                                                            \
    using RecordType = Type;                                                                                           \
    using RecordBase = Base;                                                                                           \
    void VisitFields(auto&& visitor)                                                                                   \
    {                                                                                                                  \
        visitor(__VA_ARGS__);                                                                                          \
    }                                                                                                                  \
    static constexpr std::string_view kRecordName = #Type, kFieldNames = #__VA_ARGS__

inline namespace foundation
{

/// A struct with a field table of its own. Deriving from a record is not enough.
template <class T>
concept Record = std::is_same_v<T, typename T::RecordType>;

}
