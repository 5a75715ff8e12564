/*
 * Writes the place numbers on the order help page once, the first time it is enabled.
 */
#include "ui/interface/dialogs/UIHelpDialogs.h"

#include "foundation/text/Formatting.h"

namespace ui
{

void UIPlayerOrderScreenHelpDialogBox::OnEnable()
{
    if (std::exchange(mHasWrittenRanks, true))
        return;
    const std::vector<scene::Node> ranks = m_RankTexts.Each();
    // Index 0 becomes position 1.
    for (size_t i = 0; i < ranks.size(); ++i)
        scene::Label(ranks[i]).SetText(GameUtility::FormatPosition(static_cast<int>(i) + 1));
}

}
