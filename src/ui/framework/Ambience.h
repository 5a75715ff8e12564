#pragma once

namespace ui
{

enum class RewardSound
{
    MoneyGain,
    MoneySpend,
    /// These two go on while icons land.
    MoneyCashed,
    BankXP,
};

/// The sound and the scenery that go with the screens.
class Ambience
{
public:
    virtual ~Ambience() = default;

    virtual void PlayScreenTransition() = 0;
    virtual bool IsScreenTransitionPlaying() const = 0;
    virtual void PlayRewardSound(RewardSound sound) = 0;
    virtual bool IsRewardSoundPlaying(RewardSound sound) const = 0;
    virtual void StopRewardSound(RewardSound sound) = 0;
    virtual void ShowStadium() = 0;
    virtual void HideArtScene() = 0;
    /// False at the lowest graphics quality.
    virtual bool ShowsParticles() const = 0;
};

}
