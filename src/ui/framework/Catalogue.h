#pragma once

#include "foundation/util/ClassName.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/framework/UIScreen.h"

#include <map>
#include <set>

namespace ui
{

/// The screens and dialogs that can be opened by name. The layout of each is called after its class.
struct Catalogue
{
    template <class Base>
    struct Entry
    {
        std::string layout;
        Base* (*attach)(const scene::Node& root);
    };

    /// A screen is the member of `game::Screen` that bears its class's name, unless it is given another.
    template <class T>
    void AddScreen(game::Screen screen = EnumFromName<game::Screen>(ClassName(typeid(T))).value())
    {
        screens[screen] = EntryOf<UIScreen, T>();
    }

    template <class T>
    void AddDialog()
    {
        dialogs[ClassName(typeid(T))] = EntryOf<UIDialogBox, T>();
    }

    template <class Base, class T>
    static Entry<Base> EntryOf()
    {
        return {ClassName(typeid(T)), [](const scene::Node& root) -> Base* { return scene::Attach<T>(root); }};
    }

    std::map<game::Screen, Entry<UIScreen>> screens;
    std::map<std::string, Entry<UIDialogBox>, std::less<>> dialogs;
    /// The screens that the game has itself. The others that `screens` holds stand in for those that are to come.
    std::set<game::Screen> built;
};

}
