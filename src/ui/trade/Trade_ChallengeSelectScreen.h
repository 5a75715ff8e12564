#pragma once

#include "ui/framework/UIScreen.h"
#include "ui/framework/navigation/sections/UINavSection.h"
#include "ui/trade/TradeChallengeEntries.h"
#include "ui/trade/TradeDialogs.h"

namespace ui
{

/// The trade challenges that the player can see, a section for each type side by side on one strip, with a tab for
/// each section that has challenges. A tab eases the strip to its section; a drag lights the tab of the section that
/// shows most. It hosts the popup through which a branched challenge's branches are opened.
class Trade_ChallengeSelectScreen : public UIScreen
{
public:
    static constexpr float kScrollSeconds = 0.3f;

    using UIScreen::UIScreen;

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    /// Whether the tab's type has a challenge to show, claimed daily, weekly and limited-time ones among them.
    static bool HasChallenges(UINavSectionType section);
    void SetupSections();
    void OnToggleChanged(int index, bool isOn);
    /// Lights the tab without moving the strip.
    void SetToggleActive(int index);
    /// Lights the tab of the type of that name, in any case. Any other text changes nothing.
    void SetScrollTarget(std::string_view text);
    /// Moves the strip at once so that the section starts at the view's left, as far as the strip reaches.
    void ScrollToSection(bool isOn, int index);
    void SuppressToggleUpdate() { m_SuppressToggleUpdate = true; }

    void ShowChallengeSelectDialog(int challengeId);
    void HideChallengeSelectDialog();

    /// The share of the section's width that the view shows, from 0 to 1.
    float GetVisibleWidthPercent(const scene::Node& section) const;
    static scene::Rect GetWorldRect(const scene::Node& element);

    bool isScrollingToSection() const { return m_IsScrollingToSection; }
    bool isSuppressingToggles() const { return m_SuppressToggleUpdate; }
    int requestedSectionIndex() const { return m_RequestedSectionIndex; }
    int lastVisibleSectionIndex() const { return m_LastVisibleSectionIndex; }
    /// From 0 at the strip's start to 1 at its end.
    float scrollPosition() const;
    UITrade_ChallengeSelectDialogBox* branchSelectDialog() const { return m_BranchSelectDialog.get(); }

private:
    void OnCreate() override;
    void FollowSections();
    void SetScrollPosition(float position01) const;
    Routine SmoothScrollToSection(int index);

    scene::Many<UITradeChallengeCategorySection> m_ChallengeSections{this, "m_ChallengeSections"};
    scene::Many<scene::Toggle> m_NavigationSections{this, "m_NavigationSections"};
    scene::ScrollView m_Scroll{this, "m_Scroll"};
    scene::Node m_ScrollContent{this, "m_ScrollContent"};
    scene::Node m_NoChallengesContainer{this, "m_NoChallengesContainer"};
    scene::One<UITrade_ChallengeSelectDialogBox> m_BranchSelectDialog{this, "m_BranchSelectDialog"};

    bool m_IsScrollingToSection = false;
    bool m_SuppressToggleUpdate = false;
    int m_RequestedSectionIndex = -1;
    int m_LastVisibleSectionIndex = -1;
    RoutineHandle mScrolling;
};

}
