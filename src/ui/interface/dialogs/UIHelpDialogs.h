#pragma once

#include "game/ports/DialogRequests.h"
#include "ui/framework/UIDialogBox.h"

namespace ui
{

// Pages of help and information. Each is the whole of its layout, and is opened by a button that names its class.

struct UICaptainScreenHelpDialogBox : UIDialogBox
{
    using UIDialogBox::UIDialogBox;
};
struct UIFieldingScreenHelpDialogBox : UIDialogBox
{
    using UIDialogBox::UIDialogBox;
};
struct UIFitnessScreenHelpDialogBox : UIDialogBox
{
    using UIDialogBox::UIDialogBox;
};
struct UIGlossaryHelpDialogBox : UIDialogBox
{
    using UIDialogBox::UIDialogBox;
};
struct UIMarketplaceScreenHelpDialogBox : UIDialogBox
{
    using UIDialogBox::UIDialogBox;
};
struct UIQuickMatchScreenHelpDialogBox : UIDialogBox
{
    using UIDialogBox::UIDialogBox;
};
struct UISellPlayerScreenHelpDialogBox : UIDialogBox
{
    using UIDialogBox::UIDialogBox;
};
struct UISquadScreenHelpDialogBox : UIDialogBox
{
    using UIDialogBox::UIDialogBox;
};
struct UIStrategiesScreenHelpDialogBox : UIDialogBox
{
    using UIDialogBox::UIDialogBox;
};
struct UITradeScreenHelpDialogBox : UIDialogBox
{
    using UIDialogBox::UIDialogBox;
};
struct UITrainingScreenHelpDialogBox : UIDialogBox
{
    using UIDialogBox::UIDialogBox;
};
struct UITraitCollectionDialogBox : UIDialogBox
{
    using UIDialogBox::UIDialogBox;
};
struct UISeasonEndStoreInfoDialogBox : UIDialogBox
{
    using UIDialogBox::UIDialogBox;
};
struct UILinkAccountDialogBox : UIDialogBox
{
    using UIDialogBox::UIDialogBox;
};
/// Opened when no advert can be shown.
struct UIMaxedAdsDialogBox : UIDialogBox
{
    using Requests = std::tuple<game::NoAdverts>;
    using UIDialogBox::UIDialogBox;

    void OnRequest(const game::NoAdverts&) { Show(); }
};

/// The batting and bowling orders' help, whose places are written in the player's language.
class UIPlayerOrderScreenHelpDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

private:
    void OnEnable() override;

    scene::Label m_RankTexts{this, "rankText"};
    bool mHasWrittenRanks = false;
};

}
