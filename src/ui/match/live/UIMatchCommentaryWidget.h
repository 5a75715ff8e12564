#pragma once

#include "game/match/SimCommentaryManager.h"
#include "ui/controls/UIBase.h"

#include <optional>

namespace ui
{

/// The line of commentary on the top bar. Each new line comes in with the container's animation.
class UIMatchCommentaryWidget : public UIBase
{
public:
    using UIBase::UIBase;

    /// Empty, and ready for the match's first line.
    void OnStart() override;
    /// Every frame: shows the match's current line once it is a new one.
    void UpdateCommentary();
    /// The line's entrance has gone far enough for the next to follow.
    bool IsAnimationComplete() const;

    const std::optional<game::SimCommentaryEntry>& commentary() const { return mCommentary; }

private:
    scene::Node mainContainer{this, "mainContainer"};
    scene::Animator animator{this, "animator"};
    scene::Label commentaryLabel{this, "commentaryLabel"};
    std::optional<game::SimCommentaryEntry> mCommentary;
};

}
