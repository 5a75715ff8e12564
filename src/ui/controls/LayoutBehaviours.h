#pragma once

#include "foundation/util/Enum.h"

namespace scene
{
class Window;
}

namespace ui
{

/// A hint that is shown once. The device's preferences hold 1 under its name from then on.
ENUM(TutorialPlayerPrefKey, HomeScreen, SquadScreen, MatchScreen_Bowling, MatchScreen_Batting, Count);

/// Brings to life the pieces of layout that do one small job without any code of their screen, such as
/// UIChangeScreenButton.qml. Each is described in its layout.
void RegisterLayoutBehaviours(scene::Window& window);

}
