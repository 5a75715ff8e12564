#pragma once

#include "game/ports/Dialogs.h"

namespace ui
{

/// The dialogs of the framework, as the client and the game ask for them. The dialogs of the game's own screens are
/// added by the class that completes this one.
class UIDialogPorts : public game::Dialogs
{
public:
    bool CanShow() const override;

    // The client keeps the count of those who hold the loading and network-error dialogs.
    void ShowLoading(bool showAdvertLoading) override;
    void HideLoading() override;
    void ShowNetworkError(NetworkErrorMode mode) override;
    void HideNetworkError() override;
    void ShowBackendError(const contract::BackendError& error) override;

    void ShowConfirmation(game::Confirmation confirmation) override;
    void HideConfirmation() override;
    void ShowSmallInfo(const std::string& message) override;
    void ShowBlock(const std::string& title, const std::string& content) override;
    void ShowGenericError(game::GenericError error) override;
    void ShowUnhandledError(const std::string& header, const std::string& errorText) override;
    /// By the catalogue's dialogs.
    void Show(client::Request request) override;
    void HideFor(std::type_index record) override;
    bool IsShownFor(std::type_index record) const override;

    bool IsShowingAnyDialog(bool ignoreLoading = false) const override;
    bool HideClosableDialogs() override;
};

}
