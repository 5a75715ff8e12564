#pragma once

#include "platform/device/Adverts.h"
#include "platform/device/Purchases.h"
#include "platform/scene/Elements.h"

namespace ui
{

/// Draws what the desktop's stand-ins for a phone's adverts and store put over the game: an advert as a plain timed
/// card that may be closed early, and the store's sheet that asks whether to pay. It lies above everything, and lives
/// as long as the window.
class StandInOverlays : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// How long an advert that has run its time stays on the screen at 0, taking presses: a press meant for its close
    /// button as the time runs out closes it, and reaches nothing under it.
    static constexpr double kEndSeconds = 0.6;

    static StandInOverlays& Open(device::LocalAdPlugin& adverts, device::LocalPurchasingService& store);

    /// The back key cancels the purchase that the sheet asks about, as it does a phone's; true when it did.
    bool TakeBackKey();

private:
    void OnCreate() override;
    void OnClose();
    void Follow();

    device::LocalAdPlugin* mAdverts = nullptr;
    device::LocalPurchasingService* mStore = nullptr;
    bool mWasShowingAdvert = false;
    /// The player closed the advert before its end.
    bool mIsClosed = false;
    /// Until when an advert that ran its time is still shown.
    std::optional<double> mEndShownUntil;

    scene::Node advert{this, "advert"};
    scene::Label advertTime{this, "advertTime"};
    scene::Button advertClose{this, "advertClose"};
    scene::Node purchase{this, "purchase"};
    scene::Label purchaseProduct{this, "purchaseProduct"};
    scene::Button purchaseBuy{this, "purchaseBuy"};
    scene::Button purchaseCancel{this, "purchaseCancel"};
};

}
