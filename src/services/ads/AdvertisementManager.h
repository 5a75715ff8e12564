#pragma once

#include "platform/core/Routine.h"
#include "platform/device/Adverts.h"
#include "services/ads/AdsData.h"

namespace services
{

class AdHost;
class AnalyticsManager;
class Session;
class YeltraSDK;

/// The game's one door to adverts. It starts the mediation on first use, loads and shows the advert, and answers every
/// request exactly once: whether a rewarded video was watched to its reward.
class AdvertisementManager
{
public:
    using AdPlacementType = services::AdPlacementType;
    using Callback = std::function<void(bool wasWatched)>;

    NESTED_ENUM(State, None, PreInit, Prepared, Initialisation, WaitingForCallback, Ready, Failed);
    NESTED_ENUM(Mode, IronSource, AppLovin, Count);

    // Limits, in seconds of game time. Those for an advert count from its first preload.
    static constexpr float INIT_MAX_TIME = 20;
    static constexpr float kRewardedVideoLimit = 30;
    static constexpr float kInterstitialLimit = 90;

    AdvertisementManager(YeltraSDK& wrapper, const Session& session, AdHost& host, AnalyticsManager& analytics);

    void PreInit();
    /// Starts the mediation ahead of the first request, where that is wanted and the game has not hung lately.
    void SetupTask();
    void OnUpdate();
    /// Forgets who is waiting for an answer, as a reload takes them away.
    void OnReset();

    /// The caller holds the loading dialog, and the request releases it.
    void RequestAdvert(AdPlacementType placement, Callback callback, int tier = -1);

    bool IsAdAvalible(AdPlacementType) const { return mInitialized; }
    bool isReady() const { return mCurrentState == State::Ready || mCurrentState == State::Failed; }
    bool isWatchingAd() const { return mIsWatchingAd; }
    bool InterstitialAdsActive() const;

private:
    struct Request
    {
        AdPlacementType placement;
        Callback callback;
        int tier;

        /// An exception from the callback is logged, so that it costs no other request its answer.
        void Answer(bool wasWatched) const;
    };

    /// In the order in which a request passes through them.
    enum class Phase
    {
        Idle,
        Preloading,
        AwaitingAdvert,
        AwaitingShow,
        OnScreen,
    };

    void SetState(State state);
    void PreSetup();
    void Init();
    void OnYeltraInitialized(bool isInitialized, const std::string& error);
    void EndSetup(State state);
    bool IsCountryEligible() const;

    void StartRequest(Request request);
    void Refuse(const Request& request);
    Routine PreloadAdvert();
    void UpdateAdvert();
    void ShowAdvert();

    void OnAdEvent(const device::AdEvent& event);
    void OnShown(const std::string& network);
    void Finish(bool wasWatched);
    void Fail(std::string_view what, std::string_view network);
    void Answer(bool wasWatched);

    bool IsInterstitial() const { return mAdPlacementType == AdPlacementType::MatchInterstitial; }
    device::AdFormat Format() const;

    YeltraSDK& mWrapper;
    const Session& mSession;
    AdHost& mHost;
    AnalyticsManager& mAnalytics;

    State mCurrentState = State::None;
    bool mInitialized = false;
    double mSetupTime = 0;
    /// How long a request that waited for the set-up has yet to wait.
    float mTriggerFirstAd = 0;
    std::optional<Request> mAwaitingSetup;

    std::optional<Request> mRequest;
    AdPlacementType mAdPlacementType = AdPlacementType::Count;
    Phase mPhase = Phase::Idle;
    double mPlacementRequestTime = 0;
    /// Stays set until the frame after the advert's end, when the application has had its focus back.
    bool mIsWatchingAd = false;

    Lifetime mListening;
    RoutineOwner mPreload;
};

}
