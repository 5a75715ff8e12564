#pragma once

#include "foundation/json/Serialise.h"
#include "model/databases/Databases.h"

#include <string_view>

/// Defines an accessor of `Databases`. Use it inside `namespace model`, in the table's .cpp file:
///
///     DEFINE_DATABASE(PackDatabase, packDatabase, "Databases/PackDatabase");
#define DEFINE_DATABASE(Type, accessor, resourceName)                                                                  \
    const Type& Databases::accessor() const                                                                            \
    {                                                                                                                  \
        static const Type database = LoadDatabase<Type>(resourceName);                                                 \
        return database;                                                                                               \
    }                                                                                                                  \
    static_assert(true)

namespace model
{

/// The JSON of a resource; null when there is none. Throws `JsonError` for a malformed one.
Json ReadDatabaseJson(std::string_view resourceName);

/// Reads a table, which is a record. One without a file is empty. A table that derives something from its rows,
/// such as an index, does so in a member `OnLoaded()`.
template <class Table>
Table LoadDatabase(std::string_view resourceName)
{
    Table table = FromJson<Table>(ReadDatabaseJson(resourceName));
    if constexpr (requires { table.OnLoaded(); })
        table.OnLoaded();
    return table;
}

}
