#pragma once

#include "ui/framework/UIScreen.h"
#include "ui/widgets/players/UIPlayerInfoEntry.h"

namespace ui
{

/// How much a captain lifts one stat category of a starter.
class UISetCaptainBoost : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void SetBoost(bool active, float amount);

private:
    scene::Node container{this, "container"};
    scene::Label boost{this, "boost"};
};

/// A starter in the captain's list: his card, the lift that the chosen captain gives him, and the switch that makes him
/// captain.
class UISetCaptainEntry : public UIPlayerInfoEntry
{
public:
    using Choice = std::function<void(const model::CricketerPtr&)>;
    using UIPlayerInfoEntry::UIPlayerInfoEntry;

    void Setup(const model::CricketerPtr& player, const model::CricketerPtr& captain, Choice onChoose);
    /// Takes the captain and the choice from the captain screen.
    void Bind(const PlayerGridRow& row) override;

    const model::CricketerPtr& Player() const { return mPlayer; }

private:
    void OnCreate() override;

    scene::Toggle confirmButton{this, "confirmButton"};
    scene::Many<UISetCaptainBoost> battingStatBoost{this, "battingStatBoost"};
    scene::Many<UISetCaptainBoost> bowlingStatBoost{this, "bowlingStatBoost"};
    scene::Many<UISetCaptainBoost> fieldingStatBoost{this, "fieldingStatBoost"};
    Choice mCallback;
    /// Set while the row is being filled, when the toggle's change is not the player's.
    bool mIsFilling = false;
};

/// The choice of the club's captain among the starters, each shown with the lift that the chosen one would give him.
/// The choice is sent as the screen is left, and the change waits for the backend.
class SetCaptainScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    void OnEnter() override;
    /// Every refused attempt sends its own request. Asked without an action, it sends nothing and allows the change.
    bool AllowScreenChange(std::function<void()> resume) override;

    void SelectPlayer(const model::CricketerPtr& player);
    /// True when a request was sent.
    bool SyncingUserData(std::function<void()> action);

    const model::CricketerPtr& captain() const { return mCaptain; }
    const model::CricketerList& players() const { return mPlayers; }

private:
    void OnCreate() override;
    void RebuildRows();

    scene::One<UIPlayerPositionGridList> playerGrid{this, "playerGrid"};
    model::CricketerList mPlayers;
    model::CricketerPtr mCaptain;
};

}
