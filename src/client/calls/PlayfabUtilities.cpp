/*
 * Gathers small services around the backend: which title and versions the client uses, how errors
 * reach the player, and a few account helpers. The error handlers log first and then show a dialog
 * through the running Client. The calls made here go directly to its CallRunner with an ending
 * built by hand, not through the templates of Calls.h.
 */
#include "client/calls/PlayfabUtilities.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "foundation/util/TextHash.h"
#include "model/design/BotDesignData.h"
#include "platform/core/Platform.h"
#include "platform/core/Version.h"

namespace client::PlayfabUtilities
{

std::string GetPlayfabTitleId()
{
    const std::string configured = Platform::instance().settings.Get("TITLE_ID");
    return configured.empty() ? std::string(kProductionTitleId) : configured;
}

std::string GetVersion()
{
    return std::string(ApplicationVersion());
}

const std::string& GetCatalogVersion()
{
    return model::DataVersion();
}

void OnErrorCallback(const contract::BackendError& error)
{
    Client& client = Client::instance();
    const std::string report = EnumName(error.code) + " : " + error.ToString();
    // An unavailable service gets a plain log line and the outage dialog. If no dialog can be
    // shown yet, it takes the path below and is just logged.
    if (error.code == contract::BackendErrorCode::ServiceUnavailable && client.dialogs.CanShow())
    {
        Debug::Log(report);
        return client.calls.ShowOutage();
    }

    DebugUtility::LogExceptionSilent(report);
    if (client.dialogs.CanShow())
        client.dialogs.ShowBackendError(error);
}

void OnCareerDamaged(const contract::BackendError& error)
{
    Client& client = Client::instance();
    // Not at error level, which would reload the game into the same damage.
    Debug::LogWarningFormat("The career cannot be played: {}", error.ToString());

    // The dialog's button holds this call by value and starts a copy of it, so a second press
    // still has a whole call to send. Its answer is not looked into: any success reloads the game.
    BackendCall restore{.kind = BackendCall::Kind::Direct, .name = std::string(contract::kRestoreBackup), .body = "{}"};
    restore.ending.read = [](const Json&) -> Action { return [] { Client::instance().host.ReloadGame(true); }; };
    // Other codes also lead here. They bring their own fault in careerFault, and the backup's day
    // is passed on for CareerDamaged alone.
    const bool isDamage = error.code == contract::BackendErrorCode::CareerDamaged;
    client.dialogs.Show(Dialogs::DamagedCareer{
        .fault = isDamage ? contract::CareerFault::Damaged : error.careerFault,
        .file = error.careerFile,
        .backupDay = isDamage ? error.backupDay : "",
        .onRestore = [restore] { Client::instance().calls.Start(restore); },
        .onQuit = [] { Client::instance().host.Quit(); },
    });
}

void UpdateDisplayName(const std::string& name, Action onDone)
{
    constexpr auto kCall = ClientCall::UpdateUserTitleDisplayName;
    BackendCall call{
        .kind = BackendCall::Kind::Direct,
        .name = EnumName(kCall),
        .body = contract::Wire<kCall>::WriteRequest({.DisplayName = name}).Dump(),
    };
    // Reading the answer hands back onDone as the action to run, and does not run it here. Without
    // onDone the ending has no reader.
    if (onDone)
        call.ending.read = [onDone](const Json&) { return onDone; };
    Client::instance().calls.Start(std::move(call));
}

std::string GetSubstituteBotID(std::string_view playerID)
{
    // The hash of the player's ID picks the bot, so the same ID gives the same bot for as long as
    // the list is unchanged.
    const auto bots = model::BotDesignData::instance();
    return bots->botIds.empty() ? std::string() : GetRandomElement(bots->botIds, TextHash(playerID));
}

}
