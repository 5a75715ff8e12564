/*
 * Fills a squad slot with a card, reports its press and switches its highlight. Setup first clears
 * what the slot held through ResetData, then stores the new card and action that OnSelectButton
 * later brings together. The end of the swap animation is handled apart from the card, on the
 * screen that is current at that moment.
 */
#include "ui/widgets/UISquadCricketerWidget.h"

#include "ui/controls/Shell.h"

namespace ui
{

void UISquadCricketerWidget::OnCreate()
{
    selectButton.OnClick(lifetime, [this] { OnSelectButton(); });
    mSwapAnimator.OnEnded(lifetime, [this] { OnSwapAnimationEnd(); });
}

void UISquadCricketerWidget::Setup(model::CricketerPtr card, OnSelect onSelect)
{
    ResetData();
    mCricketer = std::move(card);
    mOnSelect = std::move(onSelect);
    if (playerData && mCricketer)
        playerData->Setup(mCricketer, model::KitMode::Count);
    // An empty slot counts as not locked; only a present card that the player does not own shows
    // the lock.
    lockedContainers.SetActive(mCricketer && !mCricketer->isOwnedByPlayer());
    suspendedContainer.SetActive(false);
    injuredContainer.SetActive(false);
    selectButton.SetInteractable(mOnSelect != nullptr);
}

void UISquadCricketerWidget::ResetData()
{
    mCricketer.reset();
    if (!mInSwappablePosition)
    {
        positionCanvasGroups.SetAlpha(1);
        mInSwappablePosition = true;
    }
    // Unhightlight also plays "Idle", so it runs only for a slot that was highlighted.
    if (mHighlighting)
        Unhightlight();
}

void UISquadCricketerWidget::ResetSwappablePosition(bool resetBlockFlag)
{
    mInSwappablePosition = true;
    positionCanvasGroups.SetAlpha(1);
    if (resetBlockFlag)
        node.SetBlocksInput(true);
}

void UISquadCricketerWidget::Hightlight()
{
    mHighlighting = true;
    selectionAnimator.Play("Jiggle");
    highlightOutline.SetAlpha(1);
}

void UISquadCricketerWidget::Unhightlight()
{
    mHighlighting = false;
    selectionAnimator.Play("Idle");
    highlightOutline.SetAlpha(0);
}

void UISquadCricketerWidget::OnSelectButton()
{
    if (isDragging)
        return;
    if (mOnSelect)
        mOnSelect(mCricketer);
}

// Does nothing without a shell, without a current screen or on a screen other than the squad's.
void UISquadCricketerWidget::OnSwapAnimationEnd()
{
    // The squad screen takes card presses again once a swap has been seen.
    if (ScreenRoot* current = Shell::exists() ? Shell::instance().currentScreen() : nullptr;
        current && current->ScreenType() == game::Screen::SquadScreen)
        current->node.SetInteractable(true);
}

}
