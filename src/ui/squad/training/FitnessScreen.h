#pragma once

#include "ui/controls/UIBase.h"
#include "ui/framework/UIScreen.h"
#include "ui/framework/navigation/UIFinancesButton.h"
#include "ui/framework/navigation/currency/UICurrencyWidget.h"
#include "ui/widgets/PlayerEntries.h"
#include "ui/widgets/UIHomeScreenFitnessWidget.h"
#include "ui/widgets/players/UIPlayerInfoEntry.h"

namespace ui
{

/// A tired card in the fitness list: his card, how fit he is, and a tea break or an advert to restore him.
class UIFitnessScreenEntry : public UIPlayerInfoEntry
{
public:
    /// The card's uid, and whether an advert was watched in place of spending a tea break.
    using Recovery = std::function<void(const std::string& uid, bool watchAd)>;
    using UIPlayerInfoEntry::UIPlayerInfoEntry;

    void Setup(const model::CricketerPtr& card, Recovery callback);
    /// Takes the recovery from the fitness screen.
    void Bind(const PlayerGridRow& row) override;
    /// The tea break looks usable only while the card can recover and the club has one.
    void SetInteractionState() const;

    const model::CricketerPtr& Player() const { return mPlayer; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUseButton() const;
    void OnAdButton();

    scene::Button useButton{this, "useButton"};
    scene::Label advertAmount{this, "advertAmount"};
    scene::One<UIFinancesButton> m_AdButton{this, "m_AdButton"};
    scene::One<UIPlayerFitnessEntry> fitnessEntry{this, "fitnessEntry"};
    Recovery mCallback;
};

/// A timer without a look of its own: it counts a second at a time and shows nothing.
class UIFitnessFullTimerWidget : public UIBase
{
public:
    using UIBase::UIBase;

    void OnEnter() override { UIBase::OnEnter(); }
    void OnUpdate() override;
    void SetTimeLabel() {}
    /// Closes one level of the loading dialog.
    void OnTick();

    float updateTime() const { return mUpdateTime; }

private:
    scene::Label timeLabel{this, "timeLabel"};
    scene::Label timeToNextTickLabel{this, "timeToNextTickLabel"};
    scene::Label nextTickFitnessLabel{this, "nextTickFitnessLabel"};
    float mUpdateTime = 0;
};

/// The cards of the squad that are below their best fitness, by position, each restored with a tea break or an
/// advert. While it is shown it keeps the squad's fitness current by asking for the recovery that is due.
class FitnessScreen : public UIScreen
{
public:
    NESTED_ENUM(SortType, Overall, Fitness, Count);
    using UIScreen::UIScreen;

    void OnStart() override;
    void OnEnter() override;
    void OnUpdate() override;

    void OnSort(bool isOn, SortType type);
    void SetTeamPlayers();
    void RecoverFitness(const std::string& uid, bool watchAd);
    void OnRecoverTimer();

    SortType sortType() const { return mSortType; }
    bool isRequestingRecoverTimer() const { return mRequestingRecoverTimer; }
    /// The cards listed, in the order of the last fill.
    const model::CricketerList& players() const { return mPlayers; }

private:
    void OnCreate() override;
    void SetupWallet() const;
    void SetupPlayersWidget() const;

    scene::One<UIPlayerPositionGridList> positionGridList{this, "positionGridList"};
    scene::One<UICurrencyWidget> teabreakWidget{this, "teabreakWidget"};
    scene::Many<scene::Toggle> sortToggles{this, "sortToggles"};
    scene::Node emptyContainers{this, "emptyContainers"};
    scene::One<UIHomeScreenFitnessWidget> playersWidget{this, "playersWidget"};
    scene::One<UIFitnessFullTimerWidget> fullTimerWidget{this, "fullTimerWidget"};
    SortType mSortType = SortType::Fitness;
    bool mRequestingRecoverTimer = false;
    model::CricketerList mPlayers;
};

/// The screen of fitness boosts, which has nothing of its own.
class FitnessBoostsScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

private:
    void OnCreate() override;
};

}
