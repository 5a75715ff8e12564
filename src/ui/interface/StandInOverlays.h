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

    static StandInOverlays& Open(device::LocalAdPlugin& adverts, device::LocalPurchasingService& store);

private:
    void OnCreate() override;
    void Follow() const;

    device::LocalAdPlugin* mAdverts = nullptr;
    device::LocalPurchasingService* mStore = nullptr;

    scene::Node advert{this, "advert"};
    scene::Label advertTime{this, "advertTime"};
    scene::Button advertClose{this, "advertClose"};
    scene::Node purchase{this, "purchase"};
    scene::Label purchaseProduct{this, "purchaseProduct"};
    scene::Button purchaseBuy{this, "purchaseBuy"};
    scene::Button purchaseCancel{this, "purchaseCancel"};
};

}
