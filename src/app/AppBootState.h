#pragma once

#include "app/AppState.h"
#include "foundation/util/Enum.h"
#include "platform/core/DateTime.h"
#include "platform/core/Lifetime.h"

namespace app
{

/// Brings up the interface, the login and the assets side by side. No step has a time-out: one that fails is left
/// through its own dialog.
class AppBootState final : public AppState
{
public:
    NESTED_ENUM(UIBootState, None, UIBoot, UITutorial, UILoad, GraphicSceneLoad, ArtSceneLoad, LoadTutorialScene,
                WaitForSceneManager, Done);
    NESTED_ENUM(PlayfabBootState, None, PlayfabLogin, WaitForPlayerLogin, VersionChecks, Done);
    NESTED_ENUM(AddressableBootState, None, AudioSetup, QualitySettings, Done);
    /// The keys of the captions that the title screen rolls through while it waits.
    NESTED_ENUM(State, None, AudioSetup, UILoad, GraphicSceneLoad, ArtSceneLoad, PlayfabLogin, ValidateTime,
                TitleDataLoad, UserDataLoad, VersionChecks, AddressablesLoad, QualitySettings, Benchmarking, Done);

    using AppState::AppState;

    void OnEnter() override;
    void OnUpdate() override;

    /// For the loading bar. It passes 1 shortly before the end.
    float loading01() const;
    PlayfabBootState playfabBootState() const { return mBackend.state; }

private:
    /// One of the three lines of the boot, with the log of how long each of its steps took.
    template <class Step>
    struct Track
    {
        std::string stack;
        Step state = Step::None;
        DateTime changedAt;
    };

    template <class Step>
    void Advance(Track<Step>& track, Step step);
    void SetUIBootState(UIBootState step);
    void SetPlayfabBootState(PlayfabBootState step);
    void SetAddressableBootState(AddressableBootState step);

    void UpdateInterface();
    void UpdateAssets();
    void UpdateBackend();
    void AskForLanguageOnFirstRun();
    void Finish();

    DateTime mEnterTime;
    Track<UIBootState> mInterface{"UI Boot Stack\n"};
    Track<AddressableBootState> mAssets{"Addressable Boot Stack\n"};
    Track<PlayfabBootState> mBackend{"Playfab Boot Stack\n"};
    int mSubStateChanges = 0;
    bool userAskedToSelectLanguage = false;
    Lifetime mLifetime;
};

}
