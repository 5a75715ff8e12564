#pragma once

#include "client/ports/Dialogs.h"
#include "foundation/util/Enum.h"
#include "game/ports/Request.h"

#include <functional>

namespace game
{

ENUM(ConfirmIcon, None = -1, DeleteAccount, SquadWarning, PlayerWarning, SellPlayer, ConfirmTransfer, FireCoach,
     DeviceWarning, KitPurchase, BadgePurchase, SkipMatch, OnlinePlay);

/// What the shared confirmation dialog shows. Its texts are localised already.
struct Confirmation
{
    ConfirmIcon icon = ConfirmIcon::None;
    std::string title;
    std::string content;
    std::function<void()> onConfirm;
    /// Also run by the close button.
    std::function<void()> onCancel;
    /// An empty label stays as it is.
    std::string cancelLabel;
    std::string confirmLabel;
    bool showActionButtons = true;
    bool showSupportOptions = false;
    bool showCloseButton = true;
    bool dimBackground = false;
};

/// A failure that the player can do something about. Its one button runs the action; closing the dialog does not.
struct GenericError
{
    TextId title = MainText(3059);
    TextId body = MainText(3060);
    TextId button = MainText(3061);
    std::function<void()> action;
};

/// The dialogs that the game's rules open and close. The loading dialog is shared: take `client::HoldLoadingDialog`
/// rather than show or hide it.
class Dialogs : public client::Dialogs
{
public:
    /// Replaces what the dialog was showing.
    virtual void ShowConfirmation(Confirmation confirmation) = 0;
    virtual void HideConfirmation() = 0;
    /// A bubble that hides by itself.
    virtual void ShowSmallInfo(const std::string& message) = 0;
    /// A message that stays until it is closed.
    virtual void ShowBlock(const std::string& title, const std::string& content) = 0;
    virtual void ShowGenericError(GenericError error) = 0;
    /// For a failure that nothing has handled. Closing it reloads the game.
    virtual void ShowUnhandledError(const std::string& header, const std::string& errorText) = 0;

    // Requests: what one dialog is asked, routed by the type of its record (`game/ports/DialogRequests.h`), and
    // shown by `Show`.

    /// Hides the dialog that takes requests of this type, when it is shown.
    template <class Record>
    void Hide()
    {
        HideFor(typeid(Record));
    }

    template <class Record>
    bool IsShown() const
    {
        return IsShownFor(typeid(Record));
    }

    virtual void HideFor(std::type_index record) = 0;
    virtual bool IsShownFor(std::type_index record) const = 0;

    virtual bool IsShowingAnyDialog(bool ignoreLoading = false) const = 0;
    /// Hides all but the loading dialog and the two that end a match. False when there was none to hide.
    virtual bool HideClosableDialogs() = 0;
};

}
