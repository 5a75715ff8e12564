/*
 * Declares one object that stands behind three interfaces, so that their callers reach the App
 * without having to know it. Its own state is the list of loading holds, which ShowLoading,
 * HideLoading and ResetAndHideLoading share.
 */
#pragma once

#include "client/calls/HeldDialog.h"
#include "foundation/util/ErrorTrap.h"
#include "services/ports/AdHost.h"
#include "services/ports/NotificationHost.h"

#include <vector>

namespace app
{

class App;

/// Gives the adverts, the notifications and the error trap what they need of the game and its screens.
class ServiceHosts final : public services::AdHost, public services::NotificationHost, public ErrorDialog
{
public:
    // The App must outlive it, as only a reference is kept.
    explicit ServiceHosts(App& app) : mApp(app) {}

    void ShowLoading(bool advertVariant) override;
    void HideLoading() override;
    void ResetAndHideLoading() override;
    void ShowNoAdvertsDialog() override;
    void RefreshHomeScreen() override;
    void SaveVolume() override;
    void RestoreVolume() override;
    void MuteMusicAndEffects() override;
    void ReloadMuteStateFromPrefs() override;

    // Empty while no player is logged in or no game is ready.
    std::optional<services::NotificationFacts> Facts() const override;
    bool HasLeague() const override;
    void SetLongTimeout(bool isSet) override;
    void ShowReminderDialog() override;
    void OpenScreen(services::NotificationTarget target) override;

    bool CanShow() const override;
    void Show(const std::string& header, const std::string& errorText) override;

private:
    App& mApp;
    // One for each ShowLoading not yet undone, newest last.
    std::vector<client::DialogHold> mLoadingHolds;
};

}
