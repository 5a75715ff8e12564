/*
 * Imitates an ad network with one slot for each format. LoadAd fills a slot and a timer makes it
 * ready, then ShowAd empties it and hands the advert to a routine that raises the events of its
 * showing. Loading needs a successful StartMediation first. The fault field picks where this path
 * breaks off.
 */
#include "platform/device/Adverts.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Guid.h"

namespace device
{

namespace
{

using enum AdEvent::Kind;

constexpr const char* kNetworkName = "Local";

double Now()
{
    return FrameLoop::instance().frame().unscaledTime;
}

}

void LocalAdPlugin::StartMediation(const InitParameters& parameters, StartCallback onResult)
{
    // With this fault onResult is never called, so a caller that waits for it needs its own time
    // limit.
    if (fault == Fault::NeverStarts)
        return;
    Later([this, parameters, onResult = std::move(onResult)] {
        if (fault == Fault::FailsToStart)
            return onResult(false, "The mediation could not be started");
        mStartedWith = parameters;
        onResult(true, {});
    });
}

bool LocalAdPlugin::IsReady(AdFormat format) const
{
    return mSlots.contains(format) && mSlots.at(format).isReady;
}

bool LocalAdPlugin::IsLoading(AdFormat format) const
{
    return mSlots.contains(format) && !mSlots.at(format).isReady;
}

bool LocalAdPlugin::LoadAd(AdFormat format)
{
    if (!IsYeltraInitialized() || format == AdFormat::Banners)
        return false;
    // An advert that is loading or ready counts as success, and no second request starts.
    if (mSlots.contains(format))
        return true;

    // The stand-in names a unit of its own, so that the configured ids reach no log.
    const AdEvent advert{.format = format,
                         .adUnitId = format == AdFormat::RewardedVideos ? "local_rewarded" : "local_interstitial",
                         .requestId = NewGuid(),
                         .network = kNetworkName,
                         .currency = "USD"};
    mSlots[format] = {advert};
    if (fault != Fault::LoadsForEver)
        mRoutines.After(WaitForRealSeconds(kLoadSeconds),
                        [this, advert] { FinishLoading(advert.format, advert.requestId); });
    return true;
}

void LocalAdPlugin::FinishLoading(AdFormat format, const std::string& requestId)
{
    if (!IsLoading(format) || mSlots[format].advert.requestId != requestId)
        return;
    if (fault == Fault::NoFill)
    {
        // Erased before the event, so that a handler can call LoadAd again at once.
        mSlots.erase(format);
        return Raise({.format = format, .requestId = requestId, .error = "No fill"}, FailedToLoad);
    }
    mSlots[format].isReady = true;
    Raise(mSlots[format].advert, Loaded);
}

bool LocalAdPlugin::ShowAd(AdFormat format, const ShowParams& parameters)
{
    if (!IsReady(format) || mShowing)
        return false;
    // Taking the advert out frees the slot, so the next one can load while this one plays.
    AdEvent advert = mSlots.extract(format).mapped().advert;
    advert.entryPointId = parameters.EntryPoint;
    if (fault == Fault::FailsToShow)
    {
        advert.error = "The advert could not be shown";
        Later([this, advert] { Raise(advert, ShowFailed); });
        return true;
    }
    // Set before the routine starts, so a second ShowAd is refused and SecondsLeft has an answer
    // straight away.
    mShowing = {Now() + kVideoSeconds};
    mRoutines.Start(Play(advert));
    return true;
}

Routine LocalAdPlugin::Play(AdEvent advert)
{
    co_await NextFrame();
    Raise(advert, Shown);
    Raise(advert, ImpressionRegistered);

    co_await WaitUntil([&] { return mShowing->isClosed || Now() >= mShowing->endsAt; });
    // Must be read before the reset below. An advert closed in the same frame in which it ends
    // counts as closed and earns no reward.
    const bool wasWatched = !mShowing->isClosed;
    // Cleared before the last events, so that their handlers can show another advert.
    mShowing.reset();
    if (wasWatched && advert.format == AdFormat::RewardedVideos)
        Raise(advert, Rewarded);
    Raise(advert, Dismissed);
}

std::optional<float> LocalAdPlugin::SecondsLeft() const
{
    return mShowing ? std::optional(std::max(0.0f, static_cast<float>(mShowing->endsAt - Now()))) : std::nullopt;
}

void LocalAdPlugin::CloseEarly()
{
    if (mShowing)
        mShowing->isClosed = true;
}

// Takes the advert by value: a handler may release the slot that it was copied from.
void LocalAdPlugin::Raise(AdEvent advert, AdEvent::Kind kind) const
{
    advert.kind = kind;
    OnAdEvent(advert);
}

}
