#pragma once

#include "model/databases/club/TeamKitDatabase.h"
#include "model/save/TeamCustomisationUserData.h"
#include "platform/scene/Elements.h"

namespace ui
{

/// A club's kit: one finished picture, or a base tinted in the kit's colours under an overlay, with the maker's mark,
/// the club's emblem and the VIP badge.
class UIKitMakerWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using Tint = scene::Tint;

    /// The trim of every kit, which the base's art keeps for its piping.
    static constexpr Tint kTrimColour = {1, 0, 1, 1};

    /// The home or away kit of a club, or the first kit when it has none that exists.
    void Setup(const model::TeamCustomisationUserData* record, bool isHome, bool isVip);
    void Setup(const model::TeamKitDatabaseEntry& kit, bool setupBadge);
    void ResetReferences();
    void SetupKitColors(Tint primary, Tint secondary, Tint tertiary, Tint quaternary,
                        const model::TeamKitComponent& manufacturer);
    /// The base again, in the colours last given.
    void ApplyColoursToRenderMaterial();

    /// Another emblem on the shirt, as a choice is previewed.
    void ShowBadge(int emblemID) const;
    bool hasBadge() const { return static_cast<bool>(badge); }

    int shownKitID() const { return mKitID; }

private:
    void Show(const model::TeamKitDatabaseEntry& kit, const model::TeamCustomisationUserData* record, bool isVip,
              bool setupBadge);

    scene::Node customKitContainers{this, "customKitContainers"};
    scene::Image baseColors{this, "baseColors"};
    scene::Image overlay{this, "overlay"};
    scene::Node premiumkitContainers{this, "premiumkitContainers"};
    scene::Image premiumKitSprite{this, "premiumKitSprite"};
    scene::Node commonElementContainers{this, "commonElementContainers"};
    scene::Image supplier{this, "supplier"};
    scene::Image badge{this, "badge"};
    scene::Node vipBadge{this, "vipBadge"};
    std::string mBaseSprite;
    Tint mPrimaryColor, mSecondaryColor, mTertiaryColor, mQuaternaryColor;
    int mKitID = -1;
};

}
