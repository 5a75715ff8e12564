#pragma once

namespace game
{

class Dialogs;
class Screens;
class Stage;
class Tutorial;

/// Everything that the player sees, as the game reaches it. It outlives the game.
struct Interface
{
    Screens& screens;
    Dialogs& dialogs;
    Stage& stage;
    Tutorial& tutorial;
};

}
