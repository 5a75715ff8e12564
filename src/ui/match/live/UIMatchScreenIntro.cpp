#include "ui/match/live/UIMatchScreenIntro.h"

#include "engine/delivery/InningState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "foundation/util/Enum.h"
#include "game/ports/DialogRequests.h"
#include "platform/core/Platform.h"
#include "ui/controls/LayoutBehaviours.h"
#include "ui/match/live/MatchScreen.h"

namespace ui
{

bool UIMatchScreenIntro::Show(bool forceShowMatchIntro)
{
    const MatchScreen* screen = MatchScreen::instance();
    const engine::SimData* match = screen ? screen->match() : nullptr;
    const bool playerBats = match && !match->innings.empty() && match->GetCurrentInning().battingTeam().isPlayerTeam;
    const std::string key(
        EnumName(playerBats ? TutorialPlayerPrefKey::MatchScreen_Batting : TutorialPlayerPrefKey::MatchScreen_Bowling));
    Preferences& preferences = Platform::instance().preferences;
    const bool shown = forceShowMatchIntro || !preferences.HasKey(key);
    (playerBats ? battingIntroContainers : bowlingIntroContainers).SetActive(shown);
    (playerBats ? bowlingIntroContainers : battingIntroContainers).SetActive(false);
    if (shown && !forceShowMatchIntro)
        preferences.SetInt(key, 1);
    offContainers.SetActive(!shown);
    return shown;
}

void UIMatchScreenPlayerPanelWidget::OnCreate()
{
    for (const scene::Button& button : closeButton)
        button.OnClick(lifetime, [this] { OnCloseButton(); });
}

void UIMatchScreenPlayerPanelWidget::Setup(model::CricketerPtr cricketer, bool)
{
    mFootballer = std::move(cricketer);
    if (playerData && mFootballer)
        playerData->Setup(mFootballer, model::KitMode::Count);
}

void UIMatchScreenPlayerSelectedWidget::OnCreate()
{
    infoButton.OnClick(lifetime, [this] { OnInfoButton(); });
}

void UIMatchScreenPlayerSelectedWidget::OnInfoButton() const
{
    if (mFootballer && Shell::exists())
        Shell::instance().ShowDialogRequest(game::PlayerInfo{mFootballer, model::KitMode::Count});
}

void UIMatchScreenPlayerSelectedWidget::Setup(model::CricketerPtr cricketer)
{
    mFootballer = std::move(cricketer);
    if (playerData && mFootballer)
        playerData->Setup(mFootballer, model::KitMode::Count);
}

}
