#pragma once

#include "foundation/util/Enum.h"
#include "model/cards/Cricketer.h"
#include "model/cards/PlayerDatabase.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/widgets/UIPlayerData.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace ui
{

/// One card of the browser's page.
class CardDatabaseScreenPlayerWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(model::CricketerPtr inCricketer);

    const model::CricketerPtr& cricketer() const { return mCricketer; }

private:
    scene::One<UIPlayerData> m_PlayerData{this, "playerData"};
    model::CricketerPtr mCricketer;
};

/// The developer's browser of the player database: every card of one edition, of one position or all, sorted one of
/// four ways, a page at a time, with the count of each rarity among them and the rating band of each rarity.
class CardDatabaseScreen : public scene::Behaviour
{
public:
    NESTED_ENUM(Sort, OVR, Name, TraitRarity, Country);

    using Behaviour::Behaviour;

    /// The last browser made; null once it is gone.
    static CardDatabaseScreen* instance() { return sInstance; }

    void OnPageLeft();
    void OnPageRight();
    /// The last page's index: a list that fills its pages exactly ends in an empty page.
    int GetMaxPage() const;
    /// The lowest and highest best stat of the base cards of the rarity, on the scale the cards show; "-" without
    /// any.
    static std::string GetOVRRange(model::Rarity rarity);
    /// With `pageChangeOnly` only the page is drawn again.
    void RePopulateList(bool pageChangeOnly);

    int pageIndex() const { return m_PageIndex; }
    const std::vector<model::PlayerDatabaseEntry>& players() const { return m_Players; }

    int itemsPerPage = 12;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FillDropdowns();
    void SortPlayers(Sort sort);
    void ShowPage();

    static inline CardDatabaseScreen* sInstance = nullptr;

    GridList<CardDatabaseScreenPlayerWidget> gridList{this, "gridList"};
    scene::Dropdown cardTypeDropdown{this, "cardTypeDropdown"};
    scene::Dropdown sortDropdown{this, "sortDropdown"};
    scene::Dropdown positionDropdown{this, "positionDropdown"};
    scene::Label playerLabel{this, "playerLabel"};
    scene::Button pageLeft{this, "pageLeft"};
    scene::Button pageRight{this, "pageRight"};
    scene::Label pageLabel{this, "pageLabel"};
    /// By `Cricketer.Rarity`.
    scene::Many<scene::Label> playerRarityCounts{this, "playerRarityCounts"};
    scene::Many<scene::Label> playerRarityBands{this, "playerRarityBands"};

    int m_PageIndex = 0;
    std::vector<model::PlayerDatabaseEntry> m_Players;
    bool mHasOptions = false;
    /// The developer's switch as it was before the browser came up, given back when it goes.
    std::optional<bool> mSwitchBefore;
};

/// Holds the card database browser over the screen.
class UICardDatabaseDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    /// Only in a developer's game.
    void Show() override;

    CardDatabaseScreen* browser() const { return mBrowser.get(); }

private:
    scene::One<CardDatabaseScreen> mBrowser{this, "browser"};
};

}
