/*
 * Carries one advert request at a time from the game to the ad mediation and back to the caller's
 * callback. RequestAdvert either starts the request or parks it in mAwaitingSetup while Init
 * brings the mediation up, and OnUpdate takes a parked one up again once set-up has ended, well or
 * badly. From there mPhase tells the stage: the PreloadAdvert routine loads, OnUpdate watches the
 * time limit and shows, and OnAdEvent reacts to what the wrapper reports. Finish and Fail return
 * mPhase to Idle and answer the caller. OnUpdate must keep running, as the limits and parked
 * request depend on it.
 */
#include "services/ads/AdvertisementManager.h"

#include "foundation/text/Parsing.h"
#include "foundation/util/Debug.h"
#include "model/design/DesignData.h"
#include "model/save/StoreUserData.h"
#include "model/team/PlayerProfile.h"
#include "model/team/Team.h"
#include "model/text/ProfileCountry.h"
#include "platform/core/Log.h"
#include "platform/core/Platform.h"
#include "platform/device/Device.h"
#include "services/ads/PreemptANRs.h"
#include "services/ads/YeltraSDK.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/core/Features.h"
#include "services/ports/AdHost.h"
#include "services/ports/Session.h"

#include <fmt/format.h>

namespace services
{

namespace
{

using device::AdEvent;
using Mode = AdvertisementManager::Mode;

constexpr float kFirstAdDelay = 0.1f;
constexpr float kPreloadPollSeconds = 0.5f;
constexpr int kPollsAnAttempt = 10;
constexpr double kQuietDaysForEarlySetup = 7;
constexpr std::string_view kSoftStartPreference = "INTERSTITIAL_ADVERT_SOFT_START_TIME";

void Log(std::string_view text)
{
    Debug::LogFormat("KVO Ads Manager: {}", text);
}

void LogFailure(std::string_view text)
{
    DebugUtility::LogExceptionSilent(text);
    Log(text);
}

double GameTime()
{
    return FrameLoop::instance().frame().time;
}

Mode SelectMode()
{
    // AppLovin wins when both features are on, and Count stands for neither, which Init takes as a
    // failed set-up.
    if (IsOn(Features::UseAppLovinAds))
        return Mode::AppLovin;
    return IsOn(Features::UseIronSourceAds) ? Mode::IronSource : Mode::Count;
}

device::InitParameters ParametersFor(Mode mode)
{
    const bool isAppLovin = mode == Mode::AppLovin;
    const auto setting = [&](const char* name) {
        // AppLovin reads ADS_APPLOVIN_APP_KEY, for example, and any other mode reads
        // ADS_IRONSOURCE_APP_KEY, so Init has to rule out Mode::Count before it asks for
        // parameters.
        return Platform::instance().settings.Get(
            fmt::format("ADS_{}_{}", isAppLovin ? "APPLOVIN" : "IRONSOURCE", name));
    };
    return {.Mediation = isAppLovin ? device::YeltraMediation::AppLovin : device::YeltraMediation::IronSource,
            .Policy = {.kind = device::DataProtection::Kind::GDPRDataProtection, .Consent = false},
            .AppKey = setting("APP_KEY"),
            .StandardInterstitialAdUnitIds = {setting("INTERSTITIAL_UNIT")},
            .StandardRewardedVideoAdUnitIds = {setting("REWARDED_UNIT")}};
}

}

AdvertisementManager::AdvertisementManager(YeltraSDK& wrapper, const Session& session, AdHost& host,
                                           AnalyticsManager& analytics)
    : mWrapper(wrapper), mSession(session), mHost(host), mAnalytics(analytics)
{}

void AdvertisementManager::Request::Answer(bool wasWatched) const
{
    if (callback)
        RunAndLogExceptions([&] { callback(wasWatched); });
}

void AdvertisementManager::SetState(State state)
{
    Log(fmt::format("Set state: {0}", EnumName(state)));
    mCurrentState = state;
}

void AdvertisementManager::PreInit()
{
    if (mInitialized)
        return;
    Log("PreInit");
    SetState(State::PreInit);
    PreSetup();
}

void AdvertisementManager::PreSetup()
{
    Log("PreSetup");
    // SetupTask runs this again when PreInit has already done so, and the lifetime is renewed
    // before connecting so that each handler stays connected once.
    mListening.Renew();
    mWrapper.OnYeltraInitialized.Connect(mListening,
                                         [this](bool ok, const std::string& error) { OnYeltraInitialized(ok, error); });
    mWrapper.OnAdEvent.Connect(mListening, [this](const AdEvent& event) { OnAdEvent(event); });
    mWrapper.SetLoggingEnabled(true);
    mWrapper.SetUserId(mSession.Account().playerId);
    mWrapper.SetEventReportingEnabled(true);
    SetState(State::Prepared);
}

void AdvertisementManager::Init()
{
    Log("Init");
    SetState(State::Initialisation);
    Log("Setting up ads");
    mSetupTime = GameTime();
    Log("Adverts Manager Setup - Start");

    const Mode mode = SelectMode();
    if (mode == Mode::Count)
    {
        SetState(State::Failed);
        return Log("No ad medaiations enabled, stopping ads process.");
    }
    // The state has to change before the calls below, because OnYeltraInitialized may run inside
    // them and set Ready or Failed. Set afterwards, WaitingForCallback would overwrite that result
    // and OnUpdate would later time out a finished set-up.
    SetState(State::WaitingForCallback);
    // StartYeltra raises no callback when the mediation is already running, so success is reported
    // directly instead of waiting 20 seconds for the time-out.
    if (mWrapper.IsYeltraInitialized())
        OnYeltraInitialized(true, {});
    else
        mWrapper.StartYeltra(ParametersFor(mode));
    Log(EnumName(mode));
}

// A success that arrives after the time-out still counts: it sets mInitialized and moves the state
// from Failed to Ready, so later requests can load adverts.
void AdvertisementManager::OnYeltraInitialized(bool isInitialized, const std::string& error)
{
    mInitialized = isInitialized;
    if (isInitialized)
        Log("------------------------- Adverts Manager OnYeltraInitialized -------------------------");
    else
        LogFailure("ERROR Advertisement Manager: \n " + error);
    EndSetup(isInitialized ? State::Ready : State::Failed);
}

void AdvertisementManager::EndSetup(State state)
{
    mTriggerFirstAd = kFirstAdDelay;
    SetState(state);
}

void AdvertisementManager::SetupTask()
{
    Log("SetupTask");
    const bool isWanted = IsOn(Features::AdSetupOnBoot) || InterstitialAdsActive();
    Log(fmt::format("early initialization {0}", isWanted));
    if (!isWanted)
        return;

    const DateTime lastHang = PreemptANRs::LastReportTime();
    const double days = TotalDays(Platform::instance().clock.UtcNow() - lastHang);
    Log(fmt::format("Days {0} timestamp {1}", days, ToTicks(lastHang)));
    // With no hang on record LastReportTime lies in the year 1, which gives over 700,000 days and
    // passes. A hang reported 3 days ago fails the test, and set-up is left to the first
    // RequestAdvert.
    if ((mCurrentState == State::None || mCurrentState == State::Prepared) && days > kQuietDaysForEarlySetup)
    {
        PreSetup();
        Init();
    }
}

// The country check stands last, so its side effect of storing the soft start happens only for
// players who pass the feature and store checks.
bool AdvertisementManager::InterstitialAdsActive() const
{
    const auto career = mSession.Career();
    const auto store = career ? career->team->storeUserData() : nullptr;
    const bool isActive =
        IsOn(Features::InterstitialAdsAndroid) && !(store && store->disableInterstitialAds) && IsCountryEligible();
    Log(fmt::format("Interstitials active? {0}", isActive));
    return isActive;
}

bool AdvertisementManager::IsCountryEligible() const
{
    const auto profile = mSession.Account().profile;
    if (!profile || !profile->Created)
        return false;
    const auto design = model::DesignData::instance();
    const auto country = model::GetCountryCode(profile.get());
    if (ToTicks(*profile->Created) < design->accountCreationDateToExposeToInterstitials || !country ||
        !std::ranges::count(design->interstitialsCountryList, *country))
        return false;

    // The first check that gets this far starts a period of grace.
    Platform& machine = Platform::instance();
    const DateTime now = machine.clock.UtcNow();
    const int64_t softStart = TryParseLong(machine.preferences.GetString(kSoftStartPreference)).value_or(0);
    // Counted from the stored check, not from the account's creation. With a setting of 3, a first
    // check on Monday at noon stores the time and returns false, and checks succeed from Thursday
    // noon on.
    if (softStart != 0)
        return TotalDays(now - FromTicks(softStart)) >= design->interstitialAdvertStartDaysFromInstall;
    machine.preferences.SetString(kSoftStartPreference, std::to_string(ToTicks(now)));
    return false;
}

void AdvertisementManager::RequestAdvert(AdPlacementType placement, Callback callback, int tier)
{
    Log("[AdvertisementManager] Ad requested: " + EnumName(placement));
    Request request{placement, std::move(callback), tier};
    // Whoever is displaced may ask again from their answer, so the state is read only afterwards.
    if (const auto displaced = std::exchange(mAwaitingSetup, std::nullopt))
        Refuse(*displaced);
    if (mIsWatchingAd)
        return Refuse(request);

    mAnalytics.latencyTrackerManager.StartTracking(LatencyCustomEventType::AdLoadingTime);
    mHost.SaveVolume();
    // PreSetup leaves the state at Prepared, so a first request falls through into the next
    // branch, waits in mAwaitingSetup and starts Init.
    if (mCurrentState == State::None)
        PreSetup();
    if (mCurrentState == State::Prepared)
    {
        mAwaitingSetup = std::move(request);
        return Init();
    }
    StartRequest(std::move(request));
}

void AdvertisementManager::Refuse(const Request& request)
{
    mHost.HideLoading();
    request.Answer(false);
}

void AdvertisementManager::StartRequest(Request request)
{
    mAdPlacementType = request.placement;
    mRequest = std::move(request);
    if (!mInitialized)
    {
        mHost.ResetAndHideLoading();
        Answer(false);
        return mHost.ShowNoAdvertsDialog();
    }
    mHost.ShowLoading(false);
    if (!IsInterstitial())
        mHost.ShowLoading(true);
    mIsWatchingAd = true;
    mPlacementRequestTime = GameTime();
    mPhase = Phase::Preloading;
    mPreload.Start(PreloadAdvert());
}

// Calls Preload again after every 10 polls, about 5 seconds, for as long as the wrapper is still
// loading. The end of loading does not mean that an advert arrived: UpdateAdvert asks IsReady, and
// if there is none the request runs on to its time limit.
Routine AdvertisementManager::PreloadAdvert()
{
    do
    {
        Log("[AdvertisementManager] Preloading");
        mWrapper.Preload(Format());
        for (int poll = 0; poll < kPollsAnAttempt && mWrapper.IsLoading(Format()); ++poll)
            co_await WaitForSeconds(kPreloadPollSeconds);
    } while (mWrapper.IsLoading(Format()));
    mPhase = Phase::AwaitingAdvert;
}

void AdvertisementManager::OnUpdate()
{
    if (mCurrentState == State::WaitingForCallback && GameTime() - mSetupTime > INIT_MAX_TIME)
    {
        LogFailure("ERROR: Advertisement Manager took too long to init");
        EndSetup(State::Failed);
    }

    // Clearing the flag here, and not in Finish, keeps it set when a reward or dismissal ends the
    // advert, so a request made from that callback is refused.
    if (mPhase == Phase::Idle)
        mIsWatchingAd = false;
    else if (mPhase != Phase::OnScreen)
        UpdateAdvert();

    // The countdown runs only while a request waits and set-up has ended. With frames of 0.04
    // seconds it goes from 0.1 to 0.06, 0.02 and -0.02, so the third frame starts the request.
    if (isReady() && mAwaitingSetup && (mTriggerFirstAd -= FrameLoop::instance().frame().unscaledDeltaTime) <= 0)
    {
        mHost.HideLoading();
        StartRequest(*std::exchange(mAwaitingSetup, std::nullopt));
    }
}

void AdvertisementManager::OnReset()
{
    mRequest.reset();
    mAwaitingSetup.reset();
}

void AdvertisementManager::UpdateAdvert()
{
    // The limit is tested before readiness, so an advert that turns up past it is given up. It
    // also covers AwaitingShow, with the clock restarted by ShowAdvert: a video ready at 29
    // seconds has another 30 to report Shown.
    if (GameTime() - mPlacementRequestTime > (IsInterstitial() ? kInterstitialLimit : kRewardedVideoLimit))
        Fail("request took too long", "N/A");
    else if (mPhase == Phase::AwaitingAdvert && mWrapper.IsReady(Format()))
        ShowAdvert();
}

void AdvertisementManager::ShowAdvert()
{
    // Must precede Show, which can raise ShowFailed before it returns. OnAdEvent drops events from
    // earlier phases, and the failure would go unnoticed until the time limit.
    mPhase = Phase::AwaitingShow;
    // An advert that loaded at the last moment is about to play, and must not be given up under the player's eyes.
    mPlacementRequestTime = GameTime();
    if (IsInterstitial())
        Log("[AdvertisementManager] Preload Interstitial Ad Complete");
    else
    {
        Log("[AdvertisementManager] Show Rewarded Video Ad");
        mHost.HideLoading();
        mAnalytics.tarnwick.WalletCheckpoint(TarnwickManager::WalletCheckpointReason::AdView);
        mAnalytics.appsflyer.SendAdViewEvent(mAdPlacementType);
    }
    mAnalytics.latencyTrackerManager.FinishTracking(LatencyCustomEventType::AdLoadingTime);
    mWrapper.Show(Format(), {.EntryPoint = EnumName(mAdPlacementType)});
}

void AdvertisementManager::OnAdEvent(const AdEvent& event)
{
    // What arrives before the advert was asked to show is about an earlier one, which a reload may have left playing.
    if (mPhase < Phase::AwaitingShow || event.format != Format())
        return;
    switch (event.kind)
    {
    case AdEvent::Kind::Shown:
        return OnShown(event.network);
    case AdEvent::Kind::ShowFailed:
        Log(fmt::format("[{}] Error - {} - {}", IsInterstitial() ? "OnInterstitialShown" : "OnRewardedVideoShown",
                        event.error, event.network));
        return Fail("failed to show", event.network);
    case AdEvent::Kind::ImpressionRegistered:
        return mAnalytics.OnAdImpression(mWrapper.Describe(event));
    // The reward ends the request at once. Finish sets Idle, so the dismissal that follows cannot
    // answer false after it.
    case AdEvent::Kind::Rewarded:
        Log("On reward video rewarded");
        return Finish(true);
    case AdEvent::Kind::Dismissed:
        Log(IsInterstitial() ? "OnInterstitialDismissed" : "OnRewardedVideoDismissed");
        return Finish(false);
    default:
        return;
    }
}

void AdvertisementManager::OnShown(const std::string& network)
{
    device::CrashMetadata& metadata = device::Device::instance().crashMetadata;
    metadata[IsInterstitial() ? "Last Interstitial Ad Viewed" : "Last Rewarded Video Ad Viewed"] = network;
    metadata["Last Ad Viewed"] = network;
    mPhase = Phase::OnScreen;
    mHost.ResetAndHideLoading();
    mHost.MuteMusicAndEffects();
    if (!IsInterstitial())
        Log("Successfully shown reward video");
}

// The advert is taken down before the answer, because the callback may request the next one, and a
// later StopAll or Dispose would hit that new advert.
void AdvertisementManager::Finish(bool wasWatched)
{
    mPhase = Phase::Idle;
    mPreload.StopAll();
    mWrapper.Dispose(Format());
    Answer(wasWatched);
    mHost.ReloadMuteStateFromPrefs();
}

void AdvertisementManager::Fail(std::string_view what, std::string_view network)
{
    LogFailure(
        fmt::format("ERROR: {} Advert {} Network:{}", IsInterstitial() ? "Interstitial" : "Video", what, network));
    // Cleared before Finish, unlike after a reward or dismissal, so the callback can already ask
    // for another advert.
    mIsWatchingAd = false;
    mHost.ResetAndHideLoading();
    Finish(false);
    mHost.ShowNoAdvertsDialog();
}

void AdvertisementManager::Answer(bool wasWatched)
{
    // Emptying mRequest before the callback keeps a second call from answering twice, and leaves a
    // request made inside the callback in place.
    const auto request = std::exchange(mRequest, std::nullopt);
    if (!request)
        return;
    request->Answer(wasWatched);
    mHost.RestoreVolume();
    if (request->placement == AdPlacementType::DailyVideoRewards)
        mHost.RefreshHomeScreen();
    if (wasWatched)
        mAnalytics.tarnwick.OnWatchAd(request->placement, request->tier);
}

device::AdFormat AdvertisementManager::Format() const
{
    return IsInterstitial() ? device::AdFormat::Interstitials : device::AdFormat::RewardedVideos;
}

}
