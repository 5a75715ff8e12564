#pragma once

#include "client/ports/Request.h"
#include "contract/BackendError.h"
#include "foundation/text/TextId.h"

#include <functional>

namespace client
{

/// The dialogs that the client opens. The interface only shows them: who holds one open, and when a call is sent
/// again, is decided in the client. While `CanShow` is false, the others do nothing.
class Dialogs
{
public:
    enum class NetworkErrorMode
    {
        /// Has no button, and is hidden when the connection is back.
        NoInternetRetryAction,
        /// Its only button reloads the game.
        QuitApp,
    };

    /// Asks before the player is logged in to another account. It has the device-warning icon, the support options
    /// and both buttons.
    struct AccountSwitchOffer
    {
        TextId title;
        TextId body;
        std::function<void()> onConfirm;
        std::function<void()> onCancel;
    };

    /// The career cannot be played, as the log says in the backend's words. When its file is damaged, the player may
    /// put the named backup in its place; whatever the reason, the player may leave the game.
    struct DamagedCareer
    {
        contract::CareerFault fault = contract::CareerFault::Damaged;
        /// The file that cannot be read or written, for `Inaccessible`; the career's file, for `Damaged`.
        std::string file;
        /// The day of the backup that can be restored, as "2026-03-02"; empty when there is none.
        std::string backupDay;
        std::function<void()> onRestore;
        std::function<void()> onQuit;
    };

    /// The game must be updated before it can be played: the dialog cannot be closed.
    struct ForceUpdate
    {};

    struct SoftUpdateOffer
    {
        std::function<void()> onDeclined;
        /// Told whether the backend has noted that the player is updating.
        std::function<void(bool)> onAccepted;
    };

    virtual ~Dialogs() = default;

    /// Whether the interface is up.
    virtual bool CanShow() const = 0;

    /// Also called while it is shown, which restarts its timer.
    virtual void ShowLoading(bool showAdvertLoading) = 0;
    virtual void HideLoading() = 0;

    virtual void ShowNetworkError(NetworkErrorMode mode) = 0;
    virtual void HideNetworkError() = 0;
    /// Closing it reloads the game.
    virtual void ShowBackendError(const contract::BackendError& error) = 0;

    /// Shows the dialog that takes requests of the record's type (`AccountSwitchOffer`, `DamagedCareer`, which stays
    /// until one of its choices is taken, `ForceUpdate`, `SoftUpdateOffer`, and those of the game above), with the
    /// request. One that no dialog takes does nothing.
    virtual void Show(Request request) = 0;
};

}
