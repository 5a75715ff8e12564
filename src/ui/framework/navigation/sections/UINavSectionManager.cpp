/*
 * Keeps the pages by type, works out which of them the current pager shows, and signals the
 * differences to them. A pager's movement arrives in `Update`, which settles the visible pages
 * first and then picks one active page among them. Snap requests go the other way, from a type or
 * the active page to the registered pager. Pages and pager are held as plain pointers that this
 * class does not own, so both must report when they go.
 */
#include "ui/framework/navigation/sections/UINavSectionManager.h"

#include "ui/framework/UIManager.h"
#include "ui/framework/navigation/UINavigation.h"
#include "ui/framework/navigation/sections/UINavSectionController.h"
#include "ui/framework/tutorial/TutorialManager.h"

namespace ui
{

namespace
{

bool Contains(const UINavSectionManager::SectionList& sections, const UINavSection* section)
{
    return std::ranges::find(sections, section) != sections.end();
}

/// What entering one of the home screen's pages tells the tutorials. The other pages tell them nothing.
std::string_view TutorialEventOf(UINavSectionType type)
{
    switch (type)
    {
    case UINavSectionType::Home:
        return "Tutorial_HomeScreen_Tab_Home";
    case UINavSectionType::Team:
        return "Tutorial_HomeScreen_Tab_Team";
    case UINavSectionType::Training:
        return "Tutorial_HomeScreen_Tab_Training";
    case UINavSectionType::Market:
        return "Tutorial_HomeScreen_Tab_Market";
    case UINavSectionType::Ranking:
        return "Tutorial_HomeScreen_Tab_World";
    default:
        return {};
    }
}

}

UINavSection* UINavSectionManager::Find(UINavSectionType type) const
{
    const auto slot = mSections.find(type);
    return slot == mSections.end() ? nullptr : slot->second;
}

void UINavSectionManager::Unregister(const UINavSection& section)
{
    // Another page of the same type may have taken the slot since. Erasing by type alone would
    // then remove the newcomer.
    if (Find(section.sectionType) == &section)
        mSections.erase(section.sectionType);
}

void UINavSectionManager::Forget(const UINavSection& section)
{
    Unregister(section);
    // The pointers are dropped directly, because the setters would raise exit signals on a page
    // that is being destroyed.
    std::erase(mVisibleSections, &section);
    if (IsSectionActive(section))
        mActiveSection = nullptr;
}

UINavSectionManager::SectionList UINavSectionManager::GetAllSections() const
{
    SectionList sections;
    for (const auto& [type, section] : mSections)
        sections.push_back(section);
    return sections;
}

void UINavSectionManager::TryRegisterController(UINavSectionController& controller)
{
    // Registering the same pager again keeps its active and visible pages and its new mark as they
    // are. For another pager the former state is dropped without exit signals.
    if (std::exchange(mController, &controller) == &controller)
        return;
    mActiveSection = nullptr;
    mVisibleSections.clear();
    mIsNewController = true;
}

void UINavSectionManager::UnregisterController(const UINavSectionController& controller)
{
    if (mController != &controller)
        return;
    mController = nullptr;
    mIsNewController = false;
}

void UINavSectionManager::Clear()
{
    SetActiveSection(nullptr);
    SetVisibleSections({});
}

bool UINavSectionManager::IsSectionVisible(const UINavSection& section) const
{
    return Contains(mVisibleSections, &section);
}

void UINavSectionManager::Update(const UINavSectionController& controller, bool updateNavigation, float k,
                                 UINavSectionDirection lastDirection)
{
    if (!mController)
        return;
    const bool horizontal = controller.IsHorizontalScroll();
    SectionList visible = GetAllSections();
    std::erase_if(visible,
                  [&](auto* section) { return !section->IsSectionVisible(controller.scrollRect, horizontal); });
    // Visibility is settled first, so a page that comes into view and becomes active gets
    // `OnSectionVisibleEnter` before `OnSectionEnter`. `Clear` works the other way round: the
    // active page is left before the visible ones.
    SetVisibleSections(visible);

    // If no page has its inner point in view, the first visible one in order of type is active.
    UINavSection* active = visible.empty() ? nullptr : visible.front();
    for (UINavSection* section : visible)
    {
        if (!section->IsSectionActive(controller.scrollRect, k, horizontal))
            continue;
        active = section;
        // The last match wins, except after an upward drag, where the first does. If Home and Team
        // both match, `Up` gives Home and any other direction gives Team. The order is that of the
        // types, not of the positions on screen.
        if (lastDirection == UINavSectionDirection::Up)
            break;
    }
    SetActiveSection(active);

    if (const UINavigation* navigation = UIManager::instance().navigation; navigation && updateNavigation)
        navigation->ActivateSection(active ? active->sectionType : UINavSectionType::None);
}

void UINavSectionManager::SetActiveSection(UINavSection* section)
{
    if (section == mActiveSection)
        return;
    // The pointer changes between the two signals: a handler of the exit still finds the old page
    // active, and a handler of the entry finds the new one.
    if (mActiveSection)
        mActiveSection->OnSectionExit();
    mActiveSection = section;
    if (!section)
        return;
    section->OnSectionEnter();
    if (const std::string_view event = TutorialEventOf(section->sectionType); !event.empty())
        TutorialManager::RaiseScreenEvent(event);
}

void UINavSectionManager::SetVisibleSections(const SectionList& sections)
{
    // The list is replaced before any signal goes out, so handlers that ask `IsVisible` get the
    // new state. Exits come before entries.
    const SectionList former = std::exchange(mVisibleSections, sections);
    for (UINavSection* section : former)
        if (!Contains(sections, section))
            section->OnSectionVisibleExit();
    for (UINavSection* section : sections)
        if (!Contains(former, section))
            section->OnSectionVisibleEnter();
}

void UINavSectionManager::SnapToSection(UINavSectionType type)
{
    if (const UINavSection* section = Find(type); section && mController)
        mController->SnapTo(section->node);
}

void UINavSectionManager::SnapInstantly(UINavSectionType type)
{
    UINavSection* section = Find(type);
    if (!section || !mController)
        return;
    // Clearing first makes the target page be entered anew, even if it was already active.
    Clear();
    mController->SnapInstantly(section->node);
    // The pager's own update may settle on a neighbour that also matches. This call makes the
    // requested page the active one in the end.
    SetActiveSection(section);
}

void UINavSectionManager::SnapToActiveSection()
{
    if (mActiveSection && mController)
        mController->SnapTo(mActiveSection->node);
}

}
