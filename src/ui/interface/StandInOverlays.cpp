#include "ui/interface/StandInOverlays.h"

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
    advertClose.OnClick(lifetime, [this] { mAdverts->CloseEarly(); });
    purchaseBuy.OnClick(lifetime, [this] { mStore->AcceptOffer(); });
    purchaseCancel.OnClick(lifetime, [this] { mStore->CancelOffer(); });
    EveryLateFrame([this] { Follow(); });
}

void StandInOverlays::Follow() const
{
    if (!mAdverts || !mStore)
        return;
    const std::optional<float> secondsLeft = mAdverts->SecondsLeft();
    const std::optional<device::Product>& offer = mStore->offer();
    advert.SetActive(secondsLeft.has_value());
    if (secondsLeft)
        advertTime.SetText(std::to_string(static_cast<int>(std::ceil(*secondsLeft))));
    purchase.SetActive(offer.has_value());
    if (offer)
        purchaseProduct.SetText(offer->id + "  " + offer->localizedPriceString);
    // Screens and dialogs that a reload builds again come after it.
    if (secondsLeft || offer)
        node.SetAsLastSibling();
}

}
