#pragma once

namespace scene
{
class Window;
}

namespace ui
{

/// Brings to life the pieces of layout that change screens or open dialogs without any code of their screen, such as
/// UIChangeScreenButton.qml. Each is described in its layout.
void RegisterShellBehaviours(scene::Window& window);

}
