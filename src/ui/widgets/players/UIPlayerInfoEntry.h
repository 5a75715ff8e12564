#pragma once

#include "ui/widgets/UIPlayerData.h"
#include "ui/widgets/players/UIPlayerGridList.h"

namespace ui
{

/// A cricketer in a player list: his card and an information button, which opens his information dialog unless the
/// screen gives a callback of its own. The marketplace's rows and the fitness screen's derive from it.
class UIPlayerInfoEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using InfoCallback = PlayerGridRow::InfoCallback;

    /// A row without a cricketer keeps the card it showed.
    void Setup(model::CricketerPtr player, InfoCallback onInfo);
    /// Shows the row that has scrolled into view. A row of a kind of its own reads the rest of the row.
    virtual void Bind(const PlayerGridRow& row) { Setup(row.player, row.onInfo); }
    /// Asks ahead for the art of a row about to scroll into view, as an entry laid out as the one that will show it.
    void Prepare(const PlayerGridRow& row) const
    {
        if (row.player && playerData)
            playerData->PrepareArt(*row.player);
    }

    const model::CricketerPtr& player() const { return mPlayer; }

protected:
    void OnCreate() override;
    void OnInfoButton() const;

    scene::One<UIPlayerData> playerData{this, "playerData"};
    scene::Button infoButton{this, "infoButton"};
    model::CricketerPtr mPlayer;
    InfoCallback mCallback;
};

}
