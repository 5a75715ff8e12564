/*
 * Shows the competition cards as pages of a horizontal strip and keeps the row of marks in step
 * with it. Entering fills the cards, puts the strip on page 0 and then serves a waiting scroll
 * request. ChangePage hands the movement to the scroll behaviour, while SnapTo sets the offset
 * directly; both finish in OnPageChanged. A drag is measured between its start and end offsets,
 * and PageAfterDrag turns that distance into a page.
 */
#include "ui/competitions/CompetitionScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui
{

namespace
{

/// A drag shorter than this stays on its page.
constexpr float kPageDragThreshold = 30;
constexpr float kSnapDistance = 50;

}

void CompetitionScreen::OnCreate()
{
    widgets.push_back(scrollBehaviour.get());
}

void CompetitionScreen::OnStart()
{
    UIScreen::OnStart();
    scrollRect.OnStartDrag(lifetime, [this] { OnStartDrag(); });
    scrollRect.OnEndDrag(lifetime, [this] { OnEndDrag(); });
    for (int i = 0; i < pageToggles.size(); ++i)
        pageToggles[i].OnClick(lifetime, [this, i] { ChangePage(i); });
}

void CompetitionScreen::OnEnter()
{
    UIScreen::OnEnter();
    Setup();
    // Comes after Setup, which puts the strip back on page 0 and would undo the scroll. The
    // exchange empties the request, so the next entry does not repeat it.
    if (mPendingScroll)
        ScrollToCompetition(*std::exchange(mPendingScroll, std::nullopt));
}

void CompetitionScreen::Setup()
{
    if (mTargetPage != 0)
        ChangePage(0);
    for (UILeagueWidgetBase* card : leagueWidgets)
        card->Setup();
    // Reads the state of the cards, so they have to be set up first.
    UpdateTogglesTopBar();
    // The strip opens on its first page; a drag before any page was reported starts from there.
    if (scrollBehaviour)
        scrollBehaviour->OnEnter();
    SnapTo(0);
}

void CompetitionScreen::ChangePage(int page)
{
    mTargetPage = page;
    if (page >= 0 && page < leagueWidgets.size() && scrollBehaviour)
        scrollBehaviour->SetScrollTarget(leagueWidgets[page]->node, ScrollToBehaviourKVO::Mode::Horizontal);
    OnPageChanged(page);
}

// Changes the marks but does not move the strip. A page without a mark, such as -1, leaves none
// selected and all of them clickable.
void CompetitionScreen::OnPageChanged(int page)
{
    mCurrentPage = page;
    for (int i = 0; i < toggleSelected.size(); ++i)
        toggleSelected[i].SetActive(i == page);
    // The mark of the page shown has nowhere to move the strip to.
    for (int i = 0; i < pageToggles.size(); ++i)
        pageToggles[i].SetInteractable(i != page);
}

void CompetitionScreen::UpdateTogglesTopBar()
{
    using State = UILeagueWidgetBase::State;
    for (int i = 0; i < leagueWidgets.size(); ++i)
    {
        const UILeagueWidgetBase& card = *leagueWidgets[i];
        if (i < togglePlayNow.size())
            togglePlayNow[i].SetActive(card.state() == State::Fixture &&
                                       card.playStatus() == UILeagueWidgetBase::PlayStatus::Now);
        if (i < toggleClaimNow.size())
            toggleClaimNow[i].SetActive(card.state() == State::ClaimRewards);
    }
}

void CompetitionScreen::OnStartDrag()
{
    mContentPosition = scrollRect.offset();
}

// With width 200, a drag of 250 from page 0 reaches page 1 with 50 left, which is still above 30,
// so it ends on page 2 if there is one; a drag of 220 leaves 20 and ends on page 1. The width has
// to be positive for the loops to end.
int CompetitionScreen::PageAfterDrag(int page, float delta, float width, int pageCount)
{
    if (pageCount <= 0)
        return -1;
    page = std::clamp(page, 0, pageCount - 1);
    while (delta < -kPageDragThreshold)
    {
        page = std::max(page - 1, 0);
        // The cap at 0 stops the rest from changing sign: -40 would become 160 with width 200, and
        // the next loop would turn the page forward again.
        delta = std::min(delta + width, 0.0f);
    }
    while (delta > kPageDragThreshold)
    {
        page = std::min(page + 1, pageCount - 1);
        delta = std::max(delta - width, 0.0f);
    }
    return page;
}

void CompetitionScreen::OnEndDrag()
{
    if (leagueWidgets.size() == 0)
        return;
    // Towards later pages the content moves left, and the view's offset grows.
    const float delta = scrollRect.offset().x - mContentPosition.x;
    const scene::Point stopped = scrollRect.offset();
    scrollRect.SetOffset(stopped);
    const float width = leagueWidgets[0]->node.rect().width;
    const int page = PageAfterDrag(mCurrentPage, delta, width, leagueWidgets.size());
    OnPageChanged(page);
    if (mDistance < kSnapDistance)
        SnapTo(page);
    else
        ChangePage(page);
}

void CompetitionScreen::SnapTo(int page)
{
    mTargetPage = page;
    if (page >= 0 && page < leagueWidgets.size())
        scrollRect.SetOffset(scrollRect.OffsetToShow(leagueWidgets[page]->node));
    OnPageChanged(page);
}

int CompetitionScreen::GetClosestTransformIndex(float& distance) const
{
    // Stays at this maximum when there are no cards. Of two cards equally near, the earlier one
    // wins.
    distance = std::numeric_limits<float>::max();
    int closest = -1;
    const scene::Rect own = node.rect();
    const float cx = own.x + own.width / 2, cy = own.y + own.height / 2;
    for (int i = 0; i < leagueWidgets.size(); ++i)
    {
        const scene::Rect card = leagueWidgets[i]->node.rect();
        const float d = std::hypot(card.x - cx, card.y - cy);
        if (d < distance)
        {
            distance = d;
            closest = i;
        }
    }
    return closest;
}

void CompetitionScreen::ScrollToCompetition(Competition competition)
{
    for (int i = 0; i < leagueWidgets.size(); ++i)
        if (leagueWidgets[i]->competition == competition)
            ChangePage(i);
}

}
