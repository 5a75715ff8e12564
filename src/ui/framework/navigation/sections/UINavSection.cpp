/*
 * Measures where a page lies in its scroll view and answers from that whether the page is visible
 * or active. Each question builds a fresh `Extent`, so nothing is cached between moves.
 * Registration and the current state live in the shared `UINavSectionManager`, to which the page's
 * enable, disable and destroy steps report.
 */
#include "ui/framework/navigation/sections/UINavSection.h"

#include "ui/framework/UIManager.h"

namespace ui
{

namespace
{

/// A page along its pager's axis, measured from the start of the view.
struct Extent
{
    Extent(const scene::Node& page, const scene::ScrollView& view, bool horizontal)
    {
        const scene::Point corner = view.FromCanvas({page.canvasRect().x, page.canvasRect().y});
        start = horizontal ? corner.x : corner.y;
        size = horizontal ? page.rect().width : page.rect().height;
        viewSize = horizontal ? view.rect().width : view.rect().height;
    }

    /// Pages come to rest exactly on the view's edges, where rounding must not decide.
    bool IsInView(float fraction) const
    {
        constexpr float kSlack = 0.01f;
        const float position = start + size * fraction;
        return position >= -kSlack && position <= viewSize + kSlack;
    }

    float start, size, viewSize;
};

UINavSectionManager& Sections()
{
    return UIManager::instance().navSectionManager;
}

}

UINavSectionType SectionTypeOf(const scene::Node& element)
{
    // A name that matches no entry gives `None`. Pages with that type would share one slot in the
    // manager's map.
    return EnumFromName<UINavSectionType>(element.GetString("section")).value_or(UINavSectionType::None);
}

void UINavSection::OnEnable()
{
    Sections().Register(*this);
}

void UINavSection::OnDisable()
{
    Sections().Unregister(*this);
}

void UINavSection::OnDestroy()
{
    // Unregistering frees only the slot of the type. The manager also holds raw pointers to
    // visible and active pages, and these must go before the page does.
    Sections().Forget(*this);
}

bool UINavSection::IsActive() const
{
    return Sections().IsSectionActive(*this);
}

bool UINavSection::IsVisible() const
{
    return Sections().IsSectionVisible(*this);
}

bool UINavSection::IsSectionVisible(const scene::ScrollView& view, bool horizontal) const
{
    const Extent page(node, view, horizontal);
    // In a view 400 wide, a page of 200 at -150 has its far edge at 50 and counts.
    return page.IsInView(0) || (page.IsInView(1) && (!horizontal || page.size < page.viewSize));
}

bool UINavSection::IsSectionActive(const scene::ScrollView& view, float k, bool horizontal) const
{
    const Extent page(node, view, horizontal);
    // With `k` 0.1 and page and view both 400 long, a page at 350 is active, as 350 + 40 = 390 is
    // in view. At 370 neither 410 nor 730 is.
    return page.IsInView(k) || page.IsInView(1 - k);
}

}
