#pragma once

#include "foundation/text/TextId.h"
#include "foundation/util/Enum.h"
#include "model/save/GameStateUserData.h"

namespace ui
{

/// Which bars are shown. `None` leaves them as they are.
enum class NavigationMode
{
    None = -1,
    Hidden,
    ShowBoth,
    ShowTopBar,
    ShowBottomBar,
};

enum class BackgroundType
{
    None = -1,
    Frontend,
};

enum class ArtScene
{
    None = -1,
    StadiumScene,
};

ENUM(ContinueLabel, Continue, Home, PlayMatch);

inline std::optional<TextId> LocalisationIDOf(ContinueLabel label)
{
    constexpr int kTexts[] = {78, 1879, 1878};
    return MainText(kTexts[ToIndex(label)]);
}

/// What a screen wants around it: the bars and their parts, the background and the art scene.
struct UINavigationScreenOptions
{
    /// The game state in which this record applies, when it is one of a screen's overrides.
    model::GameStateType navigationOptionsState = model::GameStateType::FrontendState;
    BackgroundType backgroundType = BackgroundType::None;
    NavigationMode mode = NavigationMode::ShowBoth;
    bool showsContinueButton = false;
    bool makeContinueButtonHitAreaFullScreen = false;
    bool showSettingsButton = false;
    bool showHomeButton = true;
    bool showBackButton = true;
    bool showRefreshButton = false;
    bool showBottomBarNavigationMenu = true;
    ContinueLabel continueLabel = ContinueLabel::Home;
    bool showTopBarBacking = true;
    bool showFinancesPanel = true;
    bool showInfluencePanel = true;
    bool showEnergyWidget = true;
    bool showTeabreakWidget = true;
    bool showFansPanel = true;
    bool showXPWidget = true;
    bool showOptionsPanel = false;
    bool showProfilePanel = true;
    bool showToDoPanel = true;
    bool showMissionWidget = true;
    bool showSeasonStore = true;
    bool financeWidgetsInteractable = true;
    bool clearBackNavigationOnEnter = false;
    /// Whether the back button returns to the screen once it has been left.
    bool addToBackStack = true;
    bool showMenuButton = true;
    bool showContinueToLabel = false;
    bool showStoreButton = true;
    bool showConfirmButton = false;
    bool showSeasonEndWidget = true;
    bool showNavigationBar = true;
    bool enableArtGreyscale = false;
    ArtScene artScene = ArtScene::None;
    bool playScreenTransitionSoundOnEnter = true;
};

}
