/*
 * Lets the purchasing service take its time, then reports the delay once and puts up a
 * confirmation that leads to the app store.
 */
#include "game/StoreBootWarning.h"

#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/ports/Application.h"
#include "game/ports/Dialogs.h"
#include "platform/core/FrameLoop.h"
#include "services/Services.h"

namespace game
{
namespace
{

constexpr TextId kTitle = MainText(1881);
constexpr TextId kContent = MainText(1882);
constexpr TextId kGameName = MainText(1884);

}

void StoreBootWarning::Update(Game& game, float purchasingStartedAt)
{
    // A start of zero or less means that there is nothing to time yet. With a start at 40, a frame
    // at exactly 55 still waits, and the first one after it warns.
    if (purchasingStartedAt <= 0 || FrameLoop::instance().frame().time - purchasingStartedAt <= kPatienceSeconds)
        return;
    // The exchange returns the former value, so only the first late frame sends the event, while
    // the dialog is asked for on each.
    if (!std::exchange(mHasSentAnalytics, true))
        services::Services::instance().analytics.SendAzureAnalytics("AndroidBootWarning", purchasingStartedAt);

    // Used for confirm and cancel alike; with no close button either, both answers open the store.
    const auto openStore = [&dialogs = game.dialogs, &application = game.application] {
        dialogs.HideConfirmation();
        application.OpenAppStore(true);
    };
    const StringVariableParser gameName{.stringValue1 = Localisation::Localise(kGameName)};
    game.dialogs.ShowConfirmation({.icon = ConfirmIcon::DeviceWarning,
                                   .title = Localisation::Localise(kTitle, gameName),
                                   .content = Localisation::Localise(kContent, gameName),
                                   .onConfirm = openStore,
                                   .onCancel = openStore,
                                   .showCloseButton = false,
                                   .dimBackground = true});
}

}
