#pragma once

#include "foundation/util/Enum.h"
#include "ui/controls/UIBase.h"

namespace ui
{

ENUM(UINavSectionType, None, Home, Team, Training, Market, Ranking, Bundles, Inventory, Packs, Tokens, Consumables,
     Dailies, Repeatables, TierChallenges, LimitedTimeChallenges, CareerChallenges, TOTWChallenges, WeeklyChallenges);

/// What a page or its toggle says in its layout, as `property string section: "Team"`.
UINavSectionType SectionTypeOf(const scene::Node& element);

/// One page of a pager. It is registered for as long as it is active.
class UINavSection : public UIBase
{
public:
    using UIBase::UIBase;

    void OnUnload() override { OnDisable(); }
    bool IsActive() const;
    bool IsVisible() const;

    /// One of its edges is in the view. In a horizontal pager the far edge counts only for a page narrower than that.
    bool IsSectionVisible(const scene::ScrollView& view, bool horizontal) const;
    /// A point that lies the fraction `k` inside either edge is in the view.
    bool IsSectionActive(const scene::ScrollView& view, float k, bool horizontal) const;

    const UINavSectionType sectionType = SectionTypeOf(node);
    Signal<> OnSectionVisibleEnter;
    Signal<> OnSectionVisibleExit;
    Signal<> OnSectionEnter;
    Signal<> OnSectionExit;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}
