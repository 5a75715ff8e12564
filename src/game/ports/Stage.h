#pragma once

#include <functional>

namespace model
{
class Team;
}

namespace game
{

/// What is seen and heard behind the screens: the stadium, the match that is played out in it, and the sound.
class Stage
{
public:
    virtual ~Stage() = default;

    /// Opens every session, the first and each after a reload, while no application exists.
    virtual void ShowSplash(std::function<void()> onComplete) = 0;
    virtual void LoadGraphicsScenes() = 0;
    virtual bool AreGraphicsScenesReady() const = 0;
    virtual void LoadArtScenes() = 0;
    virtual bool AreArtScenesReady() const = 0;
    virtual void ApplyStoredQuality() = 0;
    virtual void CachePlayerPortraits(const model::Team& team) = 0;
    /// Unloads every scene and screen. One that is still loading is waited for first.
    virtual void UnloadScenes(std::function<void()> onComplete) = 0;

    /// Takes the mute states from the preferences and starts the music.
    virtual void StartAudio() = 0;
    virtual void StopAllSounds() = 0;
    virtual void StartMatchAudio() = 0;
    /// Also gives the ears back to the listener that hears everything.
    virtual void EndMatchAudio() = 0;
    // Around an advert.
    virtual void SaveVolume() = 0;
    virtual void RestoreVolume() = 0;
    virtual void MuteMusicAndEffects() = 0;
    virtual void ReloadMuteStateFromPrefs() = 0;

    // Each does nothing unless a match is being shown.
    /// Pauses the match's clock, and stops the ball that is on show.
    virtual void PauseMatchForSkip() = 0;
    virtual void ResumeMatchAfterSkip() = 0;
    virtual void StopMatch() = 0;
};

}
