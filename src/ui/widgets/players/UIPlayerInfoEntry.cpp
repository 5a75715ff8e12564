/*
 * Puts a row's cricketer on his card and sends a press of the information button to the row's
 * callback or else to the shell.
 */
#include "ui/widgets/players/UIPlayerInfoEntry.h"

#include "game/ports/DialogRequests.h"
#include "ui/controls/Shell.h"

namespace ui
{

void UIPlayerInfoEntry::OnCreate()
{
    infoButton.OnClick(lifetime, [this] { OnInfoButton(); });
}

void UIPlayerInfoEntry::Setup(model::CricketerPtr player, InfoCallback onInfo)
{
    mPlayer = std::move(player);
    // Taken even when empty, so an entry reused for another row drops the previous row's callback.
    mCallback = std::move(onInfo);
    if (mPlayer && playerData)
        playerData->Setup(mPlayer, model::KitMode::Count);
}

void UIPlayerInfoEntry::OnInfoButton() const
{
    if (!mPlayer)
        return;
    if (mCallback)
        mCallback(mPlayer);
    else if (Shell::exists())
        Shell::instance().ShowDialogRequest(game::PlayerInfo{mPlayer, model::KitMode::NationalColours});
}

}
