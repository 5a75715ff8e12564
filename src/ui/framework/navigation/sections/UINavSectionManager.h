#pragma once

#include "ui/framework/navigation/sections/UINavSection.h"

#include <map>

namespace ui
{

class UINavSectionController;

/// Of the last drag.
enum class UINavSectionDirection
{
    None,
    Up,
    Down,
    Left,
    Right,
};

/// Knows the one pager that is in use and its pages, and decides which of them are visible and which is active.
class UINavSectionManager
{
public:
    using SectionList = std::vector<UINavSection*>;

    /// It takes the place of any other of its type.
    void Register(UINavSection& section) { mSections[section.sectionType] = &section; }
    void Unregister(const UINavSection& section);
    /// For a section that is being destroyed. It is told nothing more.
    void Forget(const UINavSection& section);
    /// In the order of their types.
    SectionList GetAllSections() const;

    /// A screen calls it whenever it is entered. A pager other than the last one starts afresh, and counts as new.
    void TryRegisterController(UINavSectionController& controller);
    void UnregisterController(const UINavSectionController& controller);
    /// Until the screen has put the pager in its first place.
    bool isNewController() const { return mIsNewController; }
    void MarkNewController(bool value) { mIsNewController = value; }

    /// Leaves the active and the visible sections.
    void Clear();
    void Update(const UINavSectionController& controller, bool updateNavigation, float k,
                UINavSectionDirection lastDirection);
    bool IsSectionActive(const UINavSection& section) const { return mActiveSection == &section; }
    bool IsSectionVisible(const UINavSection& section) const;

    // Without a pager, or for a type that has no section, these do nothing.

    void SnapToSection(UINavSectionType type);
    void SnapInstantly(UINavSectionType type);
    void SnapToActiveSection();
    /// Whether a snap to the type has a pager and a section to move to.
    bool CanSnapTo(UINavSectionType type) const { return mController && Find(type); }

private:
    UINavSection* Find(UINavSectionType type) const;
    void SetActiveSection(UINavSection* section);
    void SetVisibleSections(const SectionList& sections);

    std::map<UINavSectionType, UINavSection*> mSections;
    UINavSectionController* mController = nullptr;
    UINavSection* mActiveSection = nullptr;
    SectionList mVisibleSections;
    bool mIsNewController = false;
};

}
