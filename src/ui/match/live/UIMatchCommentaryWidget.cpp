/*
 * Polls the running match for its current commentary line and puts it on the label, playing the
 * entrance again when that line differs from the last one shown.
 */
#include "ui/match/live/UIMatchCommentaryWidget.h"

#include "engine/match/SimData.h"
#include "game/Game.h"

namespace ui
{

namespace
{

bool IsSameLine(const game::SimCommentaryEntry& a, const game::SimCommentaryEntry& b)
{
    return a.data == b.data && a.localisedText == b.localisedText;
}

}

void UIMatchCommentaryWidget::OnStart()
{
    mainContainer.SetActive(true);
    commentaryLabel.SetText({});
    // With no line remembered, whatever line the match has next counts as new, even one equal to
    // the last.
    mCommentary.reset();
}

void UIMatchCommentaryWidget::UpdateCommentary()
{
    engine::SimData* match = game::Game::isActive() ? game::Game::instance().currentMatch.get() : nullptr;
    if (!match)
        return;
    const std::optional<game::SimCommentaryEntry>& current = game::SimCommentaryManager::Of(*match).currentCommentary();
    // Without this check the entrance would restart every frame.
    if (!current || (mCommentary && IsSameLine(*mCommentary, *current)))
        return;
    // Off and on again, so that the container's entrance plays from its start.
    mainContainer.SetActive(false);
    mainContainer.SetActive(true);
    animator.Rebind();
    mCommentary = current;
    commentaryLabel.SetText(current->localisedText);
}

bool UIMatchCommentaryWidget::IsAnimationComplete() const
{
    return animator.normalizedTime() >= 0.25f;
}

}
