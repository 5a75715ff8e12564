#pragma once

#include "model/cards/Cricketer.h"
#include "ui/widgets/UIPlayerData.h"

namespace ui
{

/// A card in a slot of the squad, which the player picks, swaps or has highlighted. A press that ends a drag of the
/// list does not pick it.
class UISquadCricketerWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using OnSelect = std::function<void(const model::CricketerPtr&)>;

    /// Without an action the card cannot be pressed.
    void Setup(model::CricketerPtr card, OnSelect onSelect = {});
    void ResetData();
    void ResetSwappablePosition(bool resetBlockFlag);
    void Hightlight();
    void Unhightlight();
    void OnSwapAnimationEnd();
    void SetDragging(bool dragging) { isDragging = dragging; }

    bool IsEmptySlot() const { return mCricketer == nullptr; }
    const model::CricketerPtr& cricketer() const { return mCricketer; }
    const scene::Animator& swapAnimator() const { return mSwapAnimator; }

private:
    void OnCreate() override;
    void OnSelectButton();

    scene::One<UIPlayerData> playerData{this, "playerData"};
    scene::Button selectButton{this, "selectButton"};
    scene::Node lockedContainers{this, "lockedContainers"};
    scene::Node suspendedContainer{this, "suspendedContainer"};
    scene::Node injuredContainer{this, "injuredContainer"};
    scene::Animator mSwapAnimator{this, "swapAnimator"};
    scene::Animator selectionAnimator{this, "selectionAnimator"};
    scene::Node highlightOutline{this, "highlightOutline"};
    scene::Node positionCanvasGroups{this, "positionCanvasGroups"};

    model::CricketerPtr mCricketer;
    OnSelect mOnSelect;
    bool mInSwappablePosition = false;
    bool mHighlighting = false;
    bool isDragging = false;
};

}
