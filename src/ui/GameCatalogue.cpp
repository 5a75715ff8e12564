/*
 * Builds the catalogue of screens and dialogs that the UI can use, registering each by its class
 * rather than by an instance. Screens go in first through one template call, then dialogs through
 * another. The catalogue is a local filled from scratch on each call, so no state is shared
 * between callers. A class added here must also be declared by one of the headers above.
 */
#include "ui/GameCatalogue.h"

#include "ui/framework/LoadingScreen.h"
#include "ui/framework/dialogs/ConsentDialogs.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"
#include "ui/framework/dialogs/UIErrorDialogs.h"
#include "ui/framework/dialogs/UIHelpDialogs.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/framework/dialogs/UINetworkErrorDialogBox.h"
#include "ui/framework/dialogs/UISmallInfoDialogBox.h"
#include "ui/match/live/MatchScreen.h"
#include "ui/tactics/FieldingSelectionScreen.h"
#include "ui/tactics/FieldingSetupScreen.h"
#include "ui/tactics/TacticsSelectionScreen.h"

namespace ui
{

Catalogue GameCatalogue()
{
    Catalogue catalogue;
    catalogue.AddScreen<LoadingScreen>();

    // Title and club creation

    // Squad

    // Home

    // Leagues and fixtures

    // Store and packs

    // Tactics and fielding
    catalogue.AddScreen<TacticsSelectionScreen>();
    // Selection and setup are separate screen classes, so fielding takes two entries.
    catalogue.AddScreen<FieldingSelectionScreen>();
    catalogue.AddScreen<FieldingSetupScreen>();

    // The match
    catalogue.AddScreen<MatchScreen>();

    catalogue.AddDialog<UIConfirmDialogBox>();
    catalogue.AddDialog<UILoadingDialogBox>();
    catalogue.AddDialog<UISmallInfoDialogBox>();
    catalogue.AddDialog<UIBlockDialogBox>();
    catalogue.AddDialog<UICheckNotificationsDialogBox>();
    catalogue.AddDialog<UISeasonResetInfoDialogBox>();
    // Each help dialog is a class of its own, not one class given a topic, so a further help
    // dialog needs a further line here.
    catalogue.AddDialog<UICaptainScreenHelpDialogBox>();
    catalogue.AddDialog<UIFieldingScreenHelpDialogBox>();
    catalogue.AddDialog<UIFitnessScreenHelpDialogBox>();
    catalogue.AddDialog<UIGlossaryHelpDialogBox>();
    catalogue.AddDialog<UIMarketplaceScreenHelpDialogBox>();
    catalogue.AddDialog<UIPlayerOrderScreenHelpDialogBox>();
    catalogue.AddDialog<UIQuickMatchScreenHelpDialogBox>();
    catalogue.AddDialog<UISellPlayerScreenHelpDialogBox>();
    catalogue.AddDialog<UISquadScreenHelpDialogBox>();
    catalogue.AddDialog<UIStrategiesScreenHelpDialogBox>();
    catalogue.AddDialog<UITradeScreenHelpDialogBox>();
    catalogue.AddDialog<UITrainingScreenHelpDialogBox>();
    catalogue.AddDialog<UITraitCollectionDialogBox>();
    catalogue.AddDialog<UISeasonEndStoreInfoDialogBox>();
    catalogue.AddDialog<UILinkAccountDialogBox>();
    catalogue.AddDialog<UIMaxedAdsDialogBox>();

    catalogue.AddDialog<UINetworkErrorDialogBox>();
    catalogue.AddDialog<UIPlayfabErrorDialogBox>();
    catalogue.AddDialog<UIGenericErrorDialogBox>();
    catalogue.AddDialog<UIUnhandledExceptionWarning>();
    catalogue.AddDialog<UIUpdateGameDialogBox>();

    catalogue.AddDialog<GDPRDialogBox>();
    catalogue.AddDialog<PersonalDataRequestDialogBox>();
    catalogue.AddDialog<LanguageSelectDialogBox>();
    catalogue.AddDialog<UIBackupSaveDialog>();
    catalogue.AddDialog<UIAppNotificationsDialog>();
    catalogue.AddDialog<UIPushNotificationsFriendsDialogBox>();
    catalogue.AddDialog<UIRateGameDialogBox>();

    // Dialogs of the title and club creation

    // Dialogs of home

    // Dialogs of leagues

    // Dialogs of the store

    // Dialogs of tactics and the match

    catalogue.AddDialog<UIAppGraphicsSettingDialog>();

    // Returned by value: the caller owns the result, and a second call yields a separate
    // catalogue.
    return catalogue;
}

}
