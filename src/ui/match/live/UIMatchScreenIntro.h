#pragma once

#include "model/team/CricketerList.h"
#include "ui/controls/UIBase.h"
#include "ui/widgets/UIPlayerData.h"

namespace ui
{

/// What the match screen says to a user the first time his side bats, and the first time it bowls: each side's intro
/// shows once on a device, unless it is forced.
class UIMatchScreenIntro : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// The intro of the side that the user's team is on in the current innings. True when it shows.
    bool Show(bool forceShowMatchIntro);
    void Hide() const { offContainers.SetActive(true); }

private:
    scene::Node battingIntroContainers{this, "battingIntro"};
    scene::Node bowlingIntroContainers{this, "bowlingIntro"};
    scene::Node offContainers{this, "offContainer"};
};

/// A cricketer's card over the match, with buttons that close it.
class UIMatchScreenPlayerPanelWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// `canBeSubbed` has no effect: a match has no substitutes.
    void Setup(model::CricketerPtr cricketer, bool canBeSubbed);
    void OnCloseButton() const { node.SetActive(false); }
    const model::CricketerPtr& cricketer() const { return mFootballer; }

private:
    void OnCreate() override;

    scene::One<UIPlayerData> playerData{this, "playerData"};
    scene::Many<scene::Button> closeButton{this, "closeButton"};
    model::CricketerPtr mFootballer;
};

/// The card of the cricketer picked, with an info button that opens his information dialog.
class UIMatchScreenPlayerSelectedWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(model::CricketerPtr cricketer);
    void SetActive(bool value) const { node.SetActive(value); }
    void OnInfoButton() const;
    const model::CricketerPtr& cricketer() const { return mFootballer; }

private:
    void OnCreate() override;

    scene::One<UIPlayerData> playerData{this, "playerData"};
    scene::Button infoButton{this, "infoButton"};
    model::CricketerPtr mFootballer;
};

}
