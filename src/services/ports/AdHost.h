#pragma once

namespace services
{

/// What an advert needs of the screens and the sound around it.
class AdHost
{
public:
    virtual ~AdHost() = default;

    // The loading dialog counts its holds.
    virtual void ShowLoading(bool advertVariant) = 0;
    virtual void HideLoading() = 0;
    virtual void ResetAndHideLoading() = 0;
    virtual void ShowNoAdvertsDialog() = 0;
    /// Does nothing on any other screen.
    virtual void RefreshHomeScreen() = 0;

    virtual void SaveVolume() = 0;
    virtual void RestoreVolume() = 0;
    virtual void MuteMusicAndEffects() = 0;
    virtual void ReloadMuteStateFromPrefs() = 0;
};

}
