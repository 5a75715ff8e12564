/*
 * Runs the strip of challenge sections and the row of tabs that mirrors it. A tapped tab goes
 * through OnToggleChanged to a timed routine that eases the strip, while updates outside such a
 * scroll measure which section shows most and light its tab. The two directions would set each
 * other off, so m_SuppressToggleUpdate mutes the tab callbacks and m_IsScrollingToSection pauses
 * the measuring. Tabs, sections and ChallengeType share one numbering, so the scene must list both
 * in enum order.
 */
#include "ui/trade/Trade_ChallengeSelectScreen.h"

#include "foundation/util/Enum.h"
#include "game/Game.h"
#include "game/economy/TradeChallengeManager.h"
#include "platform/core/FrameLoop.h"
#include "services/Services.h"

#include <cmath>
#include <limits>

namespace ui
{

namespace
{

using model::ChallengeType;

/// The sections stop at the last type that has one.
constexpr int kLastSectionIndex = static_cast<int>(ChallengeType::WeeklyPTC);

// A tab outside this list yields no type, so HasChallenges answers false and OnStart leaves it
// hidden; a new kind of tab needs a case here.
std::optional<ChallengeType> ChallengeTypeOf(UINavSectionType section)
{
    switch (section)
    {
    case UINavSectionType::Dailies:
        return ChallengeType::DailyPTC;
    case UINavSectionType::Repeatables:
        return ChallengeType::Repeatable;
    case UINavSectionType::TierChallenges:
        return ChallengeType::Tier;
    case UINavSectionType::LimitedTimeChallenges:
        return ChallengeType::LimitedTime;
    case UINavSectionType::CareerChallenges:
        return ChallengeType::Career;
    case UINavSectionType::TOTWChallenges:
        return ChallengeType::TOTWSpecial;
    case UINavSectionType::WeeklyChallenges:
        return ChallengeType::WeeklyPTC;
    default:
        return std::nullopt;
    }
}

// The tolerance is a millionth of the larger value: 0.5 and 0.5000001 count as equal, 0.5 and
// 0.501 do not. The floor is there for two zeros, where the relative part is 0 and the strict
// comparison would fail.
bool ApproximatelyEqual(float a, float b)
{
    const float largest = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(1e-6f * largest, std::numeric_limits<float>::denorm_min() * 8);
}

}

void Trade_ChallengeSelectScreen::OnCreate()
{
    navigationOptions = {.mode = NavigationMode::ShowBoth, .showHomeButton = true, .showBackButton = true};
}

bool Trade_ChallengeSelectScreen::HasChallenges(UINavSectionType section)
{
    const std::optional<ChallengeType> type = ChallengeTypeOf(section);
    return type && game::Game::instance().tradeChallengeManager.GetVisibleChallengeCount(*type, true) > 0;
}

void Trade_ChallengeSelectScreen::OnStart()
{
    UIScreen::OnStart();
    for (const scene::Toggle& toggle : m_NavigationSections)
        toggle.SetActive(false);
    bool isFirst = true;
    for (int index = 0; index < m_NavigationSections.size(); ++index)
    {
        const scene::Toggle& toggle = m_NavigationSections[index];
        if (!HasChallenges(SectionTypeOf(toggle)))
            continue;
        // The first is on before anything listens, so that no scroll starts.
        if (std::exchange(isFirst, false))
            toggle.SetIsOn(true);
        // The captured index is the tab's place in the full list, hidden tabs counted, because it
        // later picks the section at the same place.
        toggle.OnValueChanged(lifetime, [this, index](bool isOn) { OnToggleChanged(index, isOn); });
        toggle.SetActive(true);
    }
}

void Trade_ChallengeSelectScreen::OnEnter()
{
    UIScreen::OnEnter();
    services::Services::instance().analytics.OnTradeChallengeScreenVisited();
    SetupSections();
    if (m_BranchSelectDialog && m_BranchSelectDialog->node.activeSelf())
        m_BranchSelectDialog->Refresh();
}

void Trade_ChallengeSelectScreen::OnExit()
{
    UIScreen::OnExit();
    for (UITradeChallengeCategorySection* section : m_ChallengeSections)
        if (section)
            section->OnExit();
    if (m_BranchSelectDialog)
        m_BranchSelectDialog->OnExit();
}

// The loop ends at the scene's list or at the last type with a section, whichever comes first, so
// a surplus entry is not cast to a type.
void Trade_ChallengeSelectScreen::SetupSections()
{
    bool anyShown = false;
    for (int index = 0; index < m_ChallengeSections.size() && index <= kLastSectionIndex; ++index)
        if (UITradeChallengeCategorySection* section = m_ChallengeSections[index])
        {
            section->Setup(static_cast<ChallengeType>(index));
            anyShown = anyShown || section->node.activeSelf();
        }
    m_NoChallengesContainer.SetActive(!anyShown);
}

void Trade_ChallengeSelectScreen::OnToggleChanged(int index, bool isOn)
{
    if (m_SuppressToggleUpdate || !isOn)
        return;
    m_RequestedSectionIndex = index;
    m_IsScrollingToSection = true;
    mScrolling.Stop();
    mScrolling = routines.Start(SmoothScrollToSection(index));
}

// SetIsOn reaches OnToggleChanged, which would start a scroll if the flag were down. The flag ends
// down whatever it was before, so a caller that still needs it must raise it again.
void Trade_ChallengeSelectScreen::SetToggleActive(int index)
{
    m_SuppressToggleUpdate = true;
    m_NavigationSections[index].SetIsOn(true);
    m_SuppressToggleUpdate = false;
    m_LastVisibleSectionIndex = index;
}

void Trade_ChallengeSelectScreen::SetScrollTarget(std::string_view text)
{
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const ChallengeType type : EnumValues<ChallengeType>())
    {
        std::string name(EnumName(type));
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        // `Count` names no section, and so lights no tab.
        if (name == lowered && type != ChallengeType::Count)
            SetToggleActive(static_cast<int>(type));
    }
    m_SuppressToggleUpdate = false;
}

// With content 3000 wide in a view of 1000 the strip can travel 2000: a section at 500 gives 0.25,
// one at 2500 gives 1.25 and is held at 1, the strip's end.
void Trade_ChallengeSelectScreen::ScrollToSection(bool isOn, int index)
{
    if (m_SuppressToggleUpdate || !isOn || !m_ChallengeSections[index])
        return;
    m_SuppressToggleUpdate = true;
    const float range = m_ScrollContent.rect().width - m_Scroll.rect().width;
    if (range > 0)
        SetScrollPosition(std::clamp(m_ChallengeSections[index]->node.rect().x / range, 0.0f, 1.0f));
    m_SuppressToggleUpdate = false;
}

float Trade_ChallengeSelectScreen::scrollPosition() const
{
    const float range = m_ScrollContent.rect().width - m_Scroll.rect().width;
    return range > 0 ? m_Scroll.offset().x / range : 0;
}

void Trade_ChallengeSelectScreen::SetScrollPosition(float position01) const
{
    const float range = m_ScrollContent.rect().width - m_Scroll.rect().width;
    m_Scroll.SetOffset({std::max(0.0f, range) * position01, m_Scroll.offset().y});
}

// Holds both flags from start to finish, so that the moving strip lights no tabs on its way. Each
// way out has to lower them, or neither taps nor drags would have an effect afterwards.
Routine Trade_ChallengeSelectScreen::SmoothScrollToSection(int index)
{
    m_IsScrollingToSection = true;
    m_SuppressToggleUpdate = true;
    m_ScrollContent.ForceLayout();
    // Positions are read only after the forced layout and a frame's wait, since the target is
    // worked out once for the whole scroll.
    co_await NextFrame();

    const float range = m_ScrollContent.rect().width - m_Scroll.rect().width;
    UITradeChallengeCategorySection* section = m_ChallengeSections[index];
    if (range <= 0 || !section)
    {
        m_IsScrollingToSection = false;
        m_SuppressToggleUpdate = false;
        co_return;
    }
    const float target = std::clamp(std::abs(section->node.rect().x) / range, 0.0f, 1.0f);
    const float start = scrollPosition();
    float elapsed = 0;
    while (true)
    {
        // Progress follows time, not frames: with frames of 0.15 s, a move from 0.2 to 0.8 passes
        // 0.5 and then lands on 0.8.
        elapsed += FrameLoop::instance().frame().deltaTime;
        const float t = std::clamp(elapsed / kScrollSeconds, 0.0f, 1.0f);
        SetScrollPosition(start + t * (target - start));
        co_await NextFrame();
        if (elapsed >= kScrollSeconds)
            break;
    }
    SetScrollPosition(target);
    co_await EndOfFrame();
    m_RequestedSectionIndex = -1;
    m_IsScrollingToSection = false;
    m_SuppressToggleUpdate = false;
}

void Trade_ChallengeSelectScreen::OnUpdate()
{
    UIScreen::OnUpdate();
    FollowSections();
}

void Trade_ChallengeSelectScreen::FollowSections()
{
    if (m_IsScrollingToSection || m_SuppressToggleUpdate)
        return;
    m_ScrollContent.ForceLayout();
    int best = -1;
    float bestVisible = 0;
    float bestX = std::numeric_limits<float>::max();
    for (int index = 0; index < m_ChallengeSections.size(); ++index)
    {
        const UITradeChallengeCategorySection* section = m_ChallengeSections[index];
        if (!section || !section->node.activeSelf())
            continue;
        const float visible = GetVisibleWidthPercent(section->rectTransform());
        const float x = GetWorldRect(section->rectTransform()).x;
        // Between equal shares the section further left wins: of two fully visible ones at 0 and
        // 400, the one at 0. A share of 0 ties with the starting value, so with nothing in view
        // the leftmost active section is taken.
        if (visible > bestVisible || (ApproximatelyEqual(visible, bestVisible) && x < bestX))
        {
            best = index;
            bestVisible = visible;
            bestX = x;
        }
    }
    if (best >= 0 && best != m_LastVisibleSectionIndex && best != m_RequestedSectionIndex)
        SetToggleActive(best);
}

scene::Rect Trade_ChallengeSelectScreen::GetWorldRect(const scene::Node& element)
{
    return element ? element.canvasRect() : scene::Rect{};
}

// Measured against the section's own width, not the view's: a section from 800 to 1400 in a view
// from 0 to 1000 shows 200 of 600, a third. One 2000 wide cannot pass 0.5 there, so a narrower
// neighbour can win over it.
float Trade_ChallengeSelectScreen::GetVisibleWidthPercent(const scene::Node& section) const
{
    const scene::Rect area = GetWorldRect(section);
    const scene::Rect view = GetWorldRect(m_Scroll);
    const float overlap = std::min(area.x + area.width, view.x + view.width) - std::max(area.x, view.x);
    if (overlap <= 0 || area.width <= 0)
        return 0;
    return std::clamp(overlap / area.width, 0.0f, 1.0f);
}

void Trade_ChallengeSelectScreen::ShowChallengeSelectDialog(int challengeId)
{
    if (m_BranchSelectDialog)
        m_BranchSelectDialog->Setup(challengeId);
}

void Trade_ChallengeSelectScreen::HideChallengeSelectDialog()
{
    if (m_BranchSelectDialog)
        m_BranchSelectDialog->SetActive(false);
}

}
