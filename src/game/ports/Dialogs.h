#pragma once

#include "client/ports/Dialogs.h"
#include "foundation/util/Enum.h"
#include "model/databases/MatchPrepCategory.h"

#include <functional>

namespace model
{
struct TradeChallengeEvent;
struct StoreBundleEvent;
}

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
    /// The banner for a task of the match preparation that has been completed.
    virtual void ShowMatchPrep(model::MatchPrepCategory category) = 0;
    virtual void ShowRateGame(std::function<void()> onHidden) = 0;
    virtual void ShowLanguageSelect() = 0;
    virtual bool IsLanguageSelectShown() const = 0;
    virtual void HideMatchComplete() = 0;
    virtual void HideDeveloperMenu() = 0;
    virtual void ShowGenericError(GenericError error) = 0;
    virtual void ShowTradeChallengeUpsell(const model::TradeChallengeEvent& event) = 0;
    virtual void ShowNoAdverts() = 0;
    virtual void ShowNotificationReminder() = 0;
    // Each queues one sliding banner for each mission.
    virtual void ShowMissionComplete(const std::vector<int>& missionIDs) = 0;
    virtual void ShowEOSMissionComplete(const std::vector<int>& stageIDs) = 0;
    /// For a failure that nothing has handled. Closing it reloads the game.
    virtual void ShowUnhandledError(const std::string& header, const std::string& errorText) = 0;

    // The store and its rewards. The first three are steps of the home screen's start-up chain.
    virtual void ShowDailyLoginReward() = 0;
    virtual void ShowMissedRewards() = 0;
    virtual void ShowPackUpsell(const model::StoreBundleEvent& event) = 0;
    /// Does nothing unless it is open.
    virtual void HideEventStore() = 0;

    virtual bool IsShowingAnyDialog(bool ignoreLoading = false) const = 0;
    /// Hides all but the loading dialog and the two that end a match. False when there was none to hide.
    virtual bool HideClosableDialogs() = 0;
};

}
