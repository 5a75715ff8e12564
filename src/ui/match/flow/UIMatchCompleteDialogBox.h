#pragma once

#include "game/ports/DialogRequests.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/match/flow/UIMatchCompleteWidget.h"

#include <memory>

namespace ui
{

/// After the review of a match: the two scores, the result and the rewards, until the player goes on. It stays up
/// while the result is posted, and the game state that comes next takes it down.
class UIMatchCompleteDialogBox : public UIDialogBox
{
public:
    using Requests = std::tuple<game::MatchComplete>;
    using UIDialogBox::UIDialogBox;
    using Action = UIMatchCompleteWidget::Action;

    void OnStart() override;
    void Show(std::shared_ptr<engine::SimData> match, bool isQuickmatch, Action onContinue);
    void OnRequest(const game::MatchComplete& request)
    {
        Show(request.match, request.isQuickMatch, request.onContinue);
    }
    /// Going on is the only way out.
    bool ClosesOnBackKey() const override { return false; }

private:
    using UIDialogBox::Show;

    scene::One<UIMatchCompleteWidget> matchCompleteWidget{this, "matchCompleteWidget"};
    /// Kept while shown, so that a match that the game lets go of stays whole.
    std::shared_ptr<engine::SimData> mMatch;
};

}
