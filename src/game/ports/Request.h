#pragma once

#include "game/ports/Screen.h"

#include <any>
#include <concepts>
#include <typeindex>

namespace game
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

/// The record of a request for a screen names that screen: `static constexpr Screen screen = Screen::HomeScreen;`.
template <class Record>
concept ScreenRecord = requires
{
    {
        Record::screen
        } -> std::convertible_to<Screen>;
};

/// A request for the screen that its record names. A record that sets `static constexpr bool waitsForScreen = true`
/// is kept until that screen is current, rather than dropped.
class ScreenRequest : public Request
{
public:
    template <ScreenRecord Record>
    ScreenRequest(Record record)
        : Request(std::move(record)), screen(Record::screen), waitsForScreen(WaitsFor<Record>())
    {}

    Screen screen;
    bool waitsForScreen;

private:
    template <class Record>
    static constexpr bool WaitsFor()
    {
        if constexpr (requires { Record::waitsForScreen; })
            return Record::waitsForScreen;
        else
            return false;
    }
};

using DialogRequest = Request;

}
