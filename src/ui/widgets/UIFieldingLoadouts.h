#pragma once

#include "model/team/CricketerList.h"
#include "model/team/FieldingSetupDatabase.h"
#include "ui/controls/GridList.h"
#include "ui/controls/UIPipsPager.h"
#include "ui/widgets/UIPlayerData.h"

#include <array>

namespace ui
{

/// Pages through the fielding layouts of a play style, and shows the name and aggression of the one on show.
class UIFieldingPager : public UIPipsPager
{
public:
    using UIPipsPager::UIPipsPager;

    void Setup(std::function<void(int page)> callback) { OnActiveChanged = std::move(callback); }
    void ChangeLoadout(const model::FieldingSetupDatabaseEntry& loadout, int count);
    void OnLeftButton() override;
    void OnRightButton() override;
    /// The arrows rest while two fielders are being swapped.
    void StartSwap();
    void FinishSwap() { RefreshInteractability(); }

private:
    /// By `AggressionTactic`.
    scene::Many<scene::Node> aggressionStates{this, "aggressionState"};
    std::function<void(int)> OnActiveChanged;
};

/// One fielder in the list beside the pitch: the place's number and name, the card, and the buttons of a swap.
class UIFieldingSetupPlayerEntry : public scene::Behaviour
{
public:
    enum class State
    {
        Normal,
        Selected,
        Swapping,
    };

    using OnSlot = std::function<void(int index)>;

    using Behaviour::Behaviour;

    virtual void OnStart(model::FieldingZone zone, OnSlot onSelectSwap, OnSlot onConfirmSwap);
    virtual void SetPlayer(int index, model::CricketerPtr player, model::FieldingPosition position);
    void SetPlayer(model::CricketerPtr player);
    void SetState(State state);
    void SetSelected() { SetState(State::Selected); }
    void SetSwapping() { SetState(State::Swapping); }
    void FinishSwapping() { SetState(State::Normal); }

    int Index() const { return mPosIndex; }
    const model::CricketerPtr& Player() const { return mPlayer; }
    State state() const { return mState; }
    bool isOutOfPosition() const { return outOfPosition.activeSelf(); }

protected:
    void OnCreate() override;

private:
    scene::Button selectSwapButton{this, "selectSwapButton"};
    scene::Many<scene::Button> confirmSwapButton{this, "confirmSwapButton"};
    scene::Label posText{this, "posText"};
    scene::Label position{this, "position"};
    scene::One<UIPlayerData> playerData{this, "playerData"};
    scene::Node outOfPosition{this, "outOfPosition"};

    int mPosIndex = -1;
    model::CricketerPtr mPlayer;
    State mState = State::Normal;
    model::FieldingZone mZone = model::FieldingZone::A;
    model::FieldingPosition mPosition = model::FieldingPosition::Slip1st;
    OnSlot OnSelectSwap;
    OnSlot OnConfirmSwap;
};

/// One fielding layout as a card that can be chosen: its number, name, best cohesion and aggression.
class UIFieldingLoadoutEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::FieldingSetupDatabaseEntry& loadout, const model::CricketerList& players,
               std::function<void(int id)> callback);
    void SetIsOn(bool isOn) const { toggle.SetIsOn(isOn); }

    const model::FieldingSetupDatabaseEntry& Loadout() const { return mEntry; }
    int MaxCohesion() const { return mMaxCohesion; }

protected:
    void OnCreate() override;

    scene::Label loadoutName{this, "loadoutName"};
    model::FieldingSetupDatabaseEntry mEntry;

private:
    scene::Toggle toggle{this, "toggle"};
    scene::Label id{this, "id"};
    scene::Label maxCohesionText{this, "maxCohesionText"};
    /// By `AggressionTactic`.
    scene::Many<scene::Node> m_AggressionStates{this, "aggressionState"};

    int mIndex = -1;
    int mMaxCohesion = 0;
    std::function<void(int)> OnChangeLoadout;
};

/// The layout cards of one play style, grouped by aggression, with one of them current.
class UIFieldingSetupLoadout : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// Without a database it takes the game's.
    virtual void Setup(std::function<void()> onLoadoutChanged, const model::FieldingSetupDatabase* database = nullptr);
    void LoadPlaystyle(model::Playstyle playstyle, model::CricketerList players);
    void ChangeLoadout(int index);

    /// Null before any is current.
    const model::FieldingSetupDatabaseEntry* CurrentLoadout() const;
    const std::vector<UIFieldingLoadoutEntry*>& Loadouts() const { return loadouts; }
    model::Playstyle Playstyle() const { return mPlaystyle; }

protected:
    /// A card's toggle was turned on.
    void OnCardChosen(int id);

    /// The cards of each aggression, by `AggressionTactic`.
    std::array<GridList<UIFieldingLoadoutEntry>, 3> aggressionLoadoutList{{
        {this, "conservativeLoadouts"},
        {this, "standardLoadouts"},
        {this, "aggressiveLoadouts"},
    }};

    model::Playstyle mPlaystyle = model::Playstyle::Guardplay;
    model::CricketerList mPlayers;
    std::vector<UIFieldingLoadoutEntry*> loadouts;

private:
    int mLoadoutID = -1;
    bool mIsChanging = false;
    const model::FieldingSetupDatabase* database = nullptr;
    std::function<void()> OnLoadoutChanged;
};

}
