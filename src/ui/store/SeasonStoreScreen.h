#pragma once

#include "ui/controls/GridList.h"
#include "ui/framework/UIScreen.h"
#include "ui/store/ShopEntries.h"

namespace ui
{

/// The shop of a themed season: its packs, sold for the season's currency. Between seasons it says that it is shut.
class SeasonStoreScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    void OnEnter() override;
    void RefreshData();

    bool isOpen() const { return mIsOpen; }

private:
    GridList<UIPlayerPackShopEntry> packGrid{this, "packGrid"};
    GridList<scene::Node> playerGrid{this, "playerGrid"};
    scene::Node seasonContainer{this, "seasonContainer"};
    scene::Node noSeasonContainer{this, "noSeasonContainer"};
    scene::Label seasonName{this, "seasonName"};
    bool mIsOpen = false;
};

}
