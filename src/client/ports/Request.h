#pragma once

#include <any>
#include <concepts>
#include <typeindex>

namespace client
{

/// What one screen or one dialog is asked to do: a small record, routed by its type to the screen or dialog that takes
/// records of that type. Whoever takes it reads it back with `As`.
class Request
{
public:
    template <class Record>
    requires(!std::derived_from<std::remove_cvref_t<Record>, Request>) Request(Record record)
        : mRecord(std::move(record))
    {}

    std::type_index type() const { return mRecord.type(); }

    /// Null unless the record is a `Record`.
    template <class Record>
    const Record* As() const
    {
        return std::any_cast<Record>(&mRecord);
    }

private:
    std::any mRecord;
};

}
