#pragma once

#include "foundation/util/ClassName.h"
#include "game/ports/Request.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/framework/UIScreen.h"

#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

namespace ui
{

/// The screens and dialogs that can be opened by name. The layout of each is called after its class.
///
/// A screen or dialog that takes requests lists the types of their records, `using Requests = std::tuple<...>;`, and
/// has an `OnRequest(const Record&)` for each, which may answer whether it did anything. A screen's records name it.
struct Catalogue
{
    template <class Base>
    struct Entry
    {
        /// False when the request was not taken.
        using Handler = bool (*)(Base& taker, const game::Request& request);

        std::string layout;
        Base* (*attach)(const scene::Node& root);
        /// By the type of the request's record.
        std::map<std::type_index, Handler> handlers;
    };

    /// A screen is the member of `game::Screen` that bears its class's name, unless it is given another.
    template <class T>
    void AddScreen(game::Screen screen = EnumFromName<game::Screen>(ClassName(typeid(T))).value())
    {
        if constexpr (requires { typename T::Requests; })
            CheckScreenOf(screen, std::type_identity<typename T::Requests>{});
        screens[screen] = EntryOf<UIScreen, T>();
    }

    template <class T>
    void AddDialog()
    {
        const std::string name = ClassName(typeid(T));
        dialogs[name] = EntryOf<UIDialogBox, T>();
        for (const auto& [record, handler] : dialogs[name].handlers)
            dialogOfRequest[record] = name;
    }

    template <class Base, class T>
    static Entry<Base> EntryOf()
    {
        Entry<Base> entry{ClassName(typeid(T)),
                          [](const scene::Node& root) -> Base* { return scene::Attach<T>(root); }};
        if constexpr (requires { typename T::Requests; })
            AddHandlers<Base, T>(entry, std::type_identity<typename T::Requests>{});
        return entry;
    }

    std::map<game::Screen, Entry<UIScreen>> screens;
    std::map<std::string, Entry<UIDialogBox>, std::less<>> dialogs;
    /// The class of the dialog that takes each type of request.
    std::map<std::type_index, std::string> dialogOfRequest;
    /// The screens that the game has itself. A test may add screens of its own to `screens`, which are not among them.
    std::set<game::Screen> built;

private:
    template <class Base, class T, class... Records>
    static void AddHandlers(Entry<Base>& entry, std::type_identity<std::tuple<Records...>>)
    {
        (entry.handlers.emplace(typeid(Records), &Take<Base, T, Records>), ...);
    }

    template <class Base, class T, class Record>
    static bool Take(Base& taker, const game::Request& request)
    {
        T* target = dynamic_cast<T*>(&taker);
        const Record* record = request.As<Record>();
        if (!target || !record)
            return false;
        if constexpr (std::is_same_v<decltype(target->OnRequest(*record)), bool>)
            return target->OnRequest(*record);
        else
        {
            target->OnRequest(*record);
            return true;
        }
    }

    template <class... Records>
    static void CheckScreenOf(game::Screen screen, std::type_identity<std::tuple<Records...>>)
    {
        if (((Records::screen != screen) || ...))
            throw std::logic_error("A screen takes a request that names another screen: " + EnumName(screen));
    }
};

}
