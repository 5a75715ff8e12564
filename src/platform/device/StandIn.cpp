/*
 * Gives the desktop services their delayed answers and their small JSON files. Answers are posted
 * to the main thread, and state goes through `LoadState` and `SaveState` under a path made from
 * its name, so two services must not share a name. A damaged file costs its state but does not
 * stop the game.
 */
#include "platform/device/StandIn.h"

#include "platform/core/Guid.h"
#include "platform/core/Log.h"
#include "platform/core/Platform.h"

#include <nlohmann/json.hpp>

namespace device
{

namespace
{

std::string StatePath(std::string_view name)
{
    // "purchases" becomes "device/purchases.json".
    return "device/" + std::string(name) + ".json";
}

}

void StandIn::Later(std::function<void()> answer) const
{
    // Answers often capture `this`, so they are bound to the object's lifetime before they are
    // posted.
    FrameLoop::instance().mainThread()->Post(mLifetime.Guard(std::move(answer)));
}

void StandIn::LoadState(std::string_view name, const std::function<void(const nlohmann::json&)>& read)
{
    const Folder& folder = Platform::instance().dataFolder;
    try
    {
        // `read` runs inside the `try` as well, so valid JSON of the wrong shape is set aside just
        // like text that does not parse.
        if (const auto text = folder.Read(StatePath(name)))
            read(nlohmann::json::parse(*text));
    }
    catch (const nlohmann::json::exception&)
    {
        Logger::Write(LogType::Warning, StatePath(name) + " is damaged and is set aside");
        folder.SetAside(StatePath(name));
    }
}

bool StandIn::SaveState(std::string_view name, const nlohmann::json& state)
{
    try
    {
        // With `replace`, text that is not valid UTF-8 is written with substitute characters; the
        // default handler would throw an exception that is not caught here.
        Platform::instance().dataFolder.Write(StatePath(name),
                                              state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        return true;
    }
    catch (const FileError& error)
    {
        Logger::Write(LogType::Warning, error.what());
        return false;
    }
}

bool StandIn::HasIdentifier(std::string_view purpose)
{
    return Platform::instance().dataFolder.Exists(StatePath(std::string(purpose) + "-id"));
}

std::string StandIn::Identifier(std::string_view purpose)
{
    const std::string name = std::string(purpose) + "-id";
    std::string identifier;
    // A missing or damaged file leaves the identifier empty, which leads to a new one below.
    LoadState(name, [&](const nlohmann::json& state) { state.get_to(identifier); });
    if (identifier.empty())
    {
        // An identifier that was not stored would name a new account at every launch.
        identifier = NewGuid();
        // Written directly rather than by `SaveState`, so that a failed write throws instead of
        // returning an identifier that was not kept.
        Platform::instance().dataFolder.Write(StatePath(name), nlohmann::json(identifier).dump());
    }
    return identifier;
}

}
