#include "ui/interface/StandInOverlays.h"

#include "platform/core/FrameLoop.h"
#include "platform/scene/Window.h"

#include <cmath>

namespace ui
{

StandInOverlays& StandInOverlays::Open(device::LocalAdPlugin& adverts, device::LocalPurchasingService& store)
{
    scene::Window& window = scene::Window::instance();
    auto& overlays = *scene::Attach<StandInOverlays>(window.Load("StandInOverlays", window.canvas()));
    overlays.mAdverts = &adverts;
    overlays.mStore = &store;
    return overlays;
}

void StandInOverlays::OnCreate()
{
    advertClose.OnClick(lifetime, [this] { OnClose(); });
    purchaseBuy.OnClick(lifetime, [this] { mStore->AcceptOffer(); });
    purchaseCancel.OnClick(lifetime, [this] { mStore->CancelOffer(); });
    EveryLateFrame([this] { Follow(); });
}

bool StandInOverlays::TakeBackKey()
{
    if (!mStore || !mStore->offer())
        return false;
    mStore->CancelOffer();
    return true;
}

void StandInOverlays::OnClose()
{
    // With time left the advert is stopped and marked as closed. During the hold at 0 there is
    // nothing to stop, so only the hold ends.
    if (mAdverts->SecondsLeft())
    {
        mAdverts->CloseEarly();
        mIsClosed = true;
    }
    mEndShownUntil.reset();
    advert.SetActive(false);
}

void StandInOverlays::Follow()
{
    // The pointers are null until Open has set them after attaching.
    if (!mAdverts || !mStore)
        return;
    const std::optional<float> secondsLeft = mAdverts->SecondsLeft();
    const std::optional<device::Product>& offer = mStore->offer();
    const double now = FrameLoop::instance().frame().unscaledTime;
    // An advert that ends by itself stays a moment at 0, so that a press meant for its close button lands on it.
    if (secondsLeft)
        mWasShowingAdvert = true;
    else
    {
        // Runs out at 10.0: the card stays until 10.6. An advert closed by the player gets no
        // hold, and the flag is cleared afterwards for the next one.
        if (std::exchange(mWasShowingAdvert, false) && !mIsClosed)
            mEndShownUntil = now + kEndSeconds;
        mIsClosed = false;
    }
    if (mEndShownUntil && (secondsLeft || now >= *mEndShownUntil))
        mEndShownUntil.reset();
    const bool showsAdvert = (secondsLeft && !mIsClosed) || mEndShownUntil;
    advert.SetActive(showsAdvert);
    // Rounded up, so 4.2 seconds reads 5, and the hold, which has no time left, reads 0.
    if (showsAdvert)
        advertTime.SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft.value_or(0)))));
    purchase.SetActive(offer.has_value());
    if (offer)
        purchaseProduct.SetText(offer->localizedTitle + "  " + offer->localizedPriceString);
    // Screens and dialogs that a reload builds again come after it.
    if (showsAdvert || offer)
        node.SetAsLastSibling();
}

}
