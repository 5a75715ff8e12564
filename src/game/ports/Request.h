#pragma once

#include "client/ports/Request.h"
#include "game/ports/Screen.h"

namespace game
{

using client::Request;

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
