#pragma once

#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "platform/device/StandIn.h"

#include <map>
#include <optional>
#include <vector>

namespace device
{

enum class AdFormat
{
    Banners = 1,
    Interstitials = 2,
    RewardedVideos = 4,
};

enum class BannerPosition
{
    TOP_LEFT,
    TOP_CENTER,
    TOP_RIGHT,
    CENTERED,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT,
};

struct BannerLayout
{
    float maxWidth = 0;
    float maxHeight = 0;
    BannerPosition position = BannerPosition::BOTTOM_CENTER;
};

struct ShowParams
{
    std::string EntryPoint;
    std::map<std::string, std::string> RewardToken;
    device::BannerLayout BannerLayout;
};

enum class YeltraMediation
{
    AdMob,
    AppLovin,
    IronSource,
};

enum class ContentRating
{
    G,
    PG,
    T,
    MA,
};

struct DataProtection
{
    enum class Kind
    {
        NoDataProtection,
        GDPRDataProtection,
        DoNotSellDataProtection,
    };

    Kind kind = Kind::NoDataProtection;
    bool Consent = false;
};

/// What a mediation is started with. The key and the ad-unit ids are never logged.
struct InitParameters
{
    YeltraMediation Mediation = YeltraMediation::AdMob;
    DataProtection Policy;
    std::string AppKey;
    std::optional<bool> IsChildrenPrivacyProtectionEnabled;
    std::optional<device::ContentRating> ContentRating;
    std::vector<std::string> BannerAdUnitIds;
    std::vector<std::string> StandardInterstitialAdUnitIds;
    std::vector<std::string> StandardRewardedVideoAdUnitIds;
    std::string PostBidInterstitialAdUnitId;
    std::string PostBidRewardedVideoAdUnitId;
    bool GoogleAdMobPreloadEnabled = false;
    std::string SegmentName;
    std::map<std::string, std::string> Segments;
    std::vector<std::string> TestModeDeviceIds;
};

/// One step in the life of an advert.
struct AdEvent
{
    enum class Kind
    {
        Loaded,
        FailedToLoad,
        Shown,
        ShowFailed,
        Clicked,
        Dismissed,
        ImpressionRegistered,
        Rewarded,
        Expanded,
        Collapsed,
    };

    Kind kind = Kind::Loaded;
    AdFormat format = AdFormat::RewardedVideos;
    std::string adUnitId;
    std::string requestId;
    std::string network;
    std::string placementId;
    std::string entryPointId;
    std::string error;
    std::string currency;
    double revenue = 0;
};

/// The ad-mediation plugin. It answers and raises its events on the main thread.
class AdPlugin
{
public:
    using StartCallback = std::function<void(bool isInitialized, const std::string& error)>;

    virtual ~AdPlugin() = default;

    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetLoggingDebug(bool enabled) = 0;
    virtual bool IsYeltraInitialized() const = 0;
    virtual void StartMediation(const InitParameters& parameters, StartCallback onResult) = 0;

    virtual bool IsReady(AdFormat format) const = 0;
    virtual bool IsLoading(AdFormat format) const = 0;
    /// These two answer false when the call could not be made at all.
    virtual bool LoadAd(AdFormat format) = 0;
    virtual bool ShowAd(AdFormat format, const ShowParams& parameters) = 0;
    virtual void Release(AdFormat format) = 0;

    Signal<const AdEvent&> OnAdEvent;
};

/// Plays a timed placeholder in place of a video. It has no banners.
class LocalAdPlugin final : public AdPlugin, StandIn
{
public:
    static constexpr float kLoadSeconds = 0.3f;
    static constexpr float kVideoSeconds = 5;

    /// What a test can make go wrong.
    enum class Fault
    {
        None,
        FailsToStart,
        NeverStarts,
        NoFill,
        LoadsForEver,
        FailsToShow,
    };

    // Nobody is tracked, and there is nothing to debug.
    void SetUserId(std::string_view) override {}
    void SetLoggingDebug(bool) override {}

    bool IsYeltraInitialized() const override { return mStartedWith.has_value(); }
    void StartMediation(const InitParameters& parameters, StartCallback onResult) override;
    bool IsReady(AdFormat format) const override;
    bool IsLoading(AdFormat format) const override;
    bool LoadAd(AdFormat format) override;
    bool ShowAd(AdFormat format, const ShowParams& parameters) override;
    void Release(AdFormat format) override { mSlots.erase(format); }

    /// How long the advert on screen has yet to run; nothing while there is none.
    std::optional<float> SecondsLeft() const;
    /// The player closes the advert before its end, which earns nothing.
    void CloseEarly();

    const std::optional<InitParameters>& startedWith() const { return mStartedWith; }

    Fault fault = Fault::None;

private:
    struct Slot
    {
        AdEvent advert;
        bool isReady = false;
    };

    struct Showing
    {
        double endsAt = 0;
        bool isClosed = false;
    };

    void FinishLoading(AdFormat format, const std::string& requestId);
    Routine Play(AdEvent advert);
    void Raise(AdEvent advert, AdEvent::Kind kind) const;

    std::optional<InitParameters> mStartedWith;
    std::map<AdFormat, Slot> mSlots;
    std::optional<Showing> mShowing;
    RoutineOwner mRoutines;
};

}
