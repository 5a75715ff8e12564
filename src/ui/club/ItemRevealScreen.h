#pragma once

#include "game/ports/ScreenRequests.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UIKitMakerWidget.h"
#include "ui/widgets/UITeamData.h"

namespace ui
{

/// One newly won kit or badge, behind a reveal: the player equips it at once or goes on to the career road. Whoever
/// shows the screen sets the item first.
class ItemRevealScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;
    using Requests = std::tuple<game::ItemReveal>;

    /// `Count` while no item has been set. A playstyle has a page in the layout, which nothing opens.
    NESTED_ENUM(InternalState, Kit, Badge, Playstyle, Count);

    /// The reveal animators' state that opens the item.
    static constexpr std::string_view kOpenPack = "OpenPack";

    void OnStart() override;

    void SetKitItemID(int inKitID);
    void SetBadgeItemID(int inBadgeID);
    void OnRequest(const game::ItemReveal& request);

    void OnKitRevealButton() const { Reveal(kitRevealAnimator); }
    void OnBadgeRevealButton() const { Reveal(badgeRevealAnimator); }
    void OnCompleteButton() const;
    void OnEquipButton();

    InternalState state() const { return mScreenState; }

private:
    void SetContainers() const;
    void Reveal(const scene::Animator& animator) const;

    scene::Button kitRevealButton{this, "kitRevealButton"};
    scene::Animator kitRevealAnimator{this, "kitRevealAnimator"};
    scene::Node kitRevealContainer{this, "kitRevealContainer"};
    scene::One<UIKitMakerWidget> kitWidget{this, "kitWidget"};
    scene::Button badgeRevealButton{this, "badgeRevealButton"};
    scene::Animator badgeRevealAnimator{this, "badgeRevealAnimator"};
    scene::Node badgeRevealContainer{this, "badgeRevealContainer"};
    scene::One<UITeamEmblemWidget> emblemWidget{this, "emblemWidget"};
    scene::Node playstyleRevealContainer{this, "playstyleRevealContainer"};
    // A playstyle's page: no operation drives it.
    scene::Button playstyleRevealButton{this, "playstyleRevealButton"};
    scene::Animator playstyleRevealAnimator{this, "playstyleRevealAnimator"};
    scene::Label playstyleLabel{this, "playstyleLabel"};
    scene::Node playstyleContainers{this, "playstyleContainers"};
    scene::Button completeButton{this, "completeButton"};
    scene::Button equipButton{this, "equipButton"};

    InternalState mScreenState = InternalState::Count;
    int mNewKitID = -1;
    int mNewBadgeID = -1;
};

}
