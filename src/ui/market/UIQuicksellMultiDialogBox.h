#pragma once

#include "foundation/util/OrderedMap.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/market/TransferStatusScreen.h"

namespace ui
{

/// The quick sale of several cards at once: the ticked cards again, each with its tick, their count and what they
/// bring together, and one sale of all that stay ticked.
class UIQuicksellMultiDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;
    using Selection = QuicksellSelection;

    /// Works on a copy, highest value first. Only the cards that get a row are sold.
    void Show(const Selection& players);
    void OnQuicksellToggle(UITransferStatusScreenEntry& row, int value);
    void HandleSellPlayers();
    void UpdateTitleText();

    const Selection& playersToSell() const { return m_PlayersToSell; }

private:
    using UIDialogBox::Show;
    void OnCreate() override;

    GridList<UITransferStatusScreenEntry> m_PlayerList{this, "m_PlayerList"};
    scene::Button m_ConfirmButton{this, "m_ConfirmButton"};
    scene::Label m_TitleText{this, "m_TitleText"};
    scene::Label m_ConfirmButtonText{this, "m_ConfirmButtonText"};
    Selection m_PlayersToSell;
    bool mSelling = false;
};

}
