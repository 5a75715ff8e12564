#pragma once

#include "game/ports/ScreenRequests.h"
#include "ui/competitions/UILeagueWidgetBase.h"
#include "ui/controls/Scrolling.h"
#include "ui/framework/UIScreen.h"

#include <optional>

namespace ui
{

/// The competitions, a card a page in a strip that is swiped from page to page. The row above marks the page shown,
/// the cards whose match can be played now and those with prizes to claim.
class CompetitionScreen : public UIScreen
{
public:
    using Competition = model::Competition;
    using Requests = std::tuple<game::ScrollToCompetition>;
    using UIScreen::UIScreen;

    void OnStart() override;
    void OnEnter() override;
    void OnRequest(const game::ScrollToCompetition& request) { mPendingScroll = request.competition; }

    /// The cards' countdowns call it when they end; the cards refresh themselves.
    void Refresh() {}
    void Setup();
    void ChangePage(int page);
    void OnPageChanged(int page);
    void UpdateTogglesTopBar();
    void OnStartDrag();
    void OnEndDrag();
    /// The card nearest the middle of the screen, or -1 without cards, and how far it is from it.
    int GetClosestTransformIndex(float& distance) const;
    void ScrollToCompetition(Competition competition);
    void AutoEnterCompetition(Competition competition) { ScrollToCompetition(competition); }

    /// The page that a drag of `delta` units towards later pages ends on, from `page`, with pages `width` wide.
    static int PageAfterDrag(int page, float delta, float width, int pageCount);

    int currentPage() const { return mCurrentPage; }

private:
    void OnCreate() override;
    void SnapTo(int page);

    scene::Many<UILeagueWidgetBase> leagueWidgets{this, "leagueWidgets"};
    scene::Many<scene::Button> pageToggles{this, "pageToggles"};
    scene::Many<scene::Node> toggleSelected{this, "toggleSelected"};
    scene::Many<scene::Node> togglePlayNow{this, "togglePlayNow"};
    scene::Many<scene::Node> toggleClaimNow{this, "toggleClaimNow"};
    /// Eases the strip to a card.
    scene::One<ScrollToBehaviourKVO> scrollBehaviour{this, "scrollRect"};
    scene::ScrollView scrollRect{this, "scrollRect"};

    int mTargetPage = -1;
    int mCurrentPage = -1;
    float mDistance = 0;
    scene::Point mContentPosition;
    std::optional<Competition> mPendingScroll;
};

}
