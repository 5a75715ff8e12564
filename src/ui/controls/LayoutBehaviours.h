#pragma once

#include "foundation/util/Enum.h"
#include "platform/scene/Window.h"

namespace ui
{

/// A hint that is shown once. The device's preferences hold 1 under its name from then on.
ENUM(TutorialPlayerPrefKey, HomeScreen, SquadScreen, MatchScreen_Bowling, MatchScreen_Batting, Count);

/// Brings to life the pieces of layout that do one small job without any code of their screen, such as
/// UIChangeScreenButton.qml. Each is described in its layout.
void RegisterLayoutBehaviours(scene::Window& window);

/// The member that a property of the layout names.
template <NamedEnum E>
E MemberIn(const scene::Node& element, const char* property)
{
    const std::string name = element.GetString(property);
    const std::optional<E> member = EnumFromName<E>(name);
    return member ? *member : throw scene::LayoutError("There is no " + std::string(property) + " " + name);
}

}
