/*
 * Puts the box up and then passes the match and the continue action to the widget, storing the
 * match first so that it outlives the call.
 */
#include "ui/match/flow/UIMatchCompleteDialogBox.h"

namespace ui
{

void UIMatchCompleteDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    if (matchCompleteWidget)
        matchCompleteWidget->OnStart();
}

void UIMatchCompleteDialogBox::Show(std::shared_ptr<engine::SimData> match, bool isQuickmatch, Action onContinue)
{
    mMatch = std::move(match);
    UIDialogBox::Show();
    if (matchCompleteWidget && mMatch)
        matchCompleteWidget->Show(*mMatch, isQuickmatch, std::move(onContinue));
}

}
