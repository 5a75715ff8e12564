#pragma once

#include "model/cards/Cricketer.h"
#include "model/save/TrainingLength.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/squad/training/TrainingScreen.h"
#include "ui/widgets/UIPlayerData.h"
#include "ui/widgets/UISquadCricketerWidget.h"

namespace ui
{

/// The cards that may train: the starting eleven, or every free card of one position a page at a time. A card that is
/// training, waits to be claimed, is on the market or has been sold is left out.
class UITrainingSelectPlayerDialogBox : public UIDialogBox
{
public:
    using Choice = std::function<void(const std::string& uid)>;
    using UIDialogBox::UIDialogBox;

    void OnStart() override;
    using UIDialogBox::Show;
    void Show(Choice callback);

    void OnPositionToggled(int index, bool isOn);
    void SetupReserves();
    void SetupPage();
    void ChangePage(bool forward);
    void SelectPlayer(const model::CricketerPtr& card);
    int GetElementsPerRow() const;

    int RequiredReservesToUsePages() const { return m_EntriesPerPage + 1; }
    model::Position position() const { return m_Position; }
    int currentPage() const { return m_CurrentPage; }
    const model::CricketerList& current() const { return m_Current; }
    /// For a design that allows more cards than a squad holds.
    void SetEntriesPerPage(int entries) { m_EntriesPerPage = std::max(entries, 1); }

private:
    int LastPage() const;
    void ShowHeaders() const;
    void Choose(const model::CricketerPtr& card);

    GridList<UISquadCricketerWidget> m_PlayerGrid{this, "m_PlayerGrid"};
    scene::Many<scene::Toggle> m_PositionToggles{this, "m_PositionToggles"};
    scene::Toggle m_Starting11Toggle{this, "m_Starting11Toggle"};
    scene::Node m_ToggleGroup{this, "m_ToggleGroup"};
    scene::Node m_StartingHeader{this, "m_StartingHeader"};
    scene::Node m_ReservesHeader{this, "m_ReservesHeader"};
    scene::Node m_PageObject{this, "m_PageObject"};
    scene::Button m_LeftButton{this, "m_LeftButton"};
    scene::Button m_RightButton{this, "m_RightButton"};
    scene::Label m_PageNumberText{this, "m_PageNumberText"};
    scene::Node m_GridLayout{this, "m_PlayerGrid"};
    scene::Node m_EmptyContainer{this, "m_EmptyContainer"};

    Choice OnSelectPlayer;
    model::CricketerList m_StartingEleven;
    model::CricketerList m_ReserveCricketers;
    model::CricketerList m_Current;
    int m_CurrentPage = 0;
    int m_TotalPlayersForPosition = 0;
    int m_EntriesPerPage = 42;
    model::Position m_Position = model::Position::Count;
    /// Set while the dialog switches its own toggles.
    bool mIsSettingToggles = false;
};

/// The three session lengths for one card, each with what it would give and cost him.
class UITrainingSelectSessionDialogBox : public UIDialogBox
{
public:
    using Choice = std::function<void(model::TrainingLength)>;
    using UIDialogBox::UIDialogBox;

    void OnStart() override;
    using UIDialogBox::Show;
    void Show(const model::CricketerPtr& card, Choice callback);

    UITrainingScreenSessionEntry* session(int index) const { return sessions[index]; }

private:
    scene::One<UIPlayerData> playerData{this, "playerData"};
    scene::Many<UITrainingScreenSessionEntry> sessions{this, "sessions"};
    model::CricketerPtr mPlayer;
};

}
