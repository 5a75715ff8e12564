#pragma once

#include "game/ports/DialogRequests.h"
#include "model/cards/Nationality.h"
#include "model/cards/PlayerDatabase.h"
#include "model/market/TransferMarketSearchFilter.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/widgets/UIPlayerData.h"

#include <array>
#include <map>

// The dialogs of the search filter's criteria. Each is given the current value by the filter panel, and hands a new
// one back to the callback that it is given; a new callback replaces the last.

namespace ui
{

/// One card pack that a search may ask for.
class UIMarketFilterPackEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(model::PackSelection selection);
    bool IsOn() const { return toggle.isOn(); }
    void SetSelected(bool isOn) const { toggle.SetIsOn(isOn); }
    model::PackSelection PackSelection() const { return m_PackSelection; }

private:
    scene::Toggle toggle{this, "toggle"};
    scene::Image backings{this, "backings"};
    scene::Label names{this, "names"};
    model::PackSelection m_PackSelection = model::PackSelection::Normal;
};

/// The card packs of a search: those on offer in the market, each ticked or not.
class UIMarketFilterRarityDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;
    using Selections = std::vector<model::PackSelection>;
    using Requests = std::tuple<game::MarketFilterPacks>;

    void OnRequest(const game::MarketFilterPacks& request) { Show(request.selections, request.onConfirm); }
    void OnStart() override;
    void Show(const Selections& selections, std::function<void(Selections)> onConfirm);
    /// The ticked packs, in the order of the entries.
    Selections Chosen() const;
    const std::vector<UIMarketFilterPackEntry*>& entries() const { return m_Entries; }

    std::function<void(Selections)> OnConfirm;

private:
    using UIDialogBox::Show;
    void OnConfirmButton();
    void OnClearButton();

    scene::Button confirmButton{this, "confirmButton"};
    scene::Button m_ClearButton{this, "m_ClearButton"};
    GridList<UIMarketFilterPackEntry> m_filterEntryGrid{this, "m_filterEntryGrid"};
    std::vector<UIMarketFilterPackEntry*> m_Entries;
};

/// The range of prices of a search: a lowest and a highest, either left open.
class UIMarketFilterPriceDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;
    using Requests = std::tuple<game::MarketFilterPrice>;

    void OnRequest(const game::MarketFilterPrice& request) { Show(request.onSubmit, request.min, request.max); }
    void Show(std::function<void(int min, int max)> onSubmit, int min, int max);
    void OnMinChanged(const std::string& text);
    void OnMaxChanged(const std::string& text);
    /// A lowest that is not below the highest cannot be submitted.
    bool IsValid() const;

    int min() const { return m_Min; }
    int max() const { return m_Max; }

private:
    using UIDialogBox::Show;
    void OnCreate() override;
    void CheckValidity() const;
    void OnSubmit();
    void OnClear();

    scene::InputField m_MinPriceField{this, "m_MinPriceField"};
    scene::InputField m_MaxPriceField{this, "m_MaxPriceField"};
    scene::Button m_ClearButton{this, "m_ClearButton"};
    scene::Button m_SubmitButton{this, "m_SubmitButton"};
    scene::Node m_InvalidMessage{this, "m_InvalidMessage"};
    std::function<void(int, int)> m_OnSubmit;
    int m_Min = -1;
    int m_Max = -1;
    bool mWriting = false;
};

/// A button with an on and an off look.
class UIMarketFilterRatingCardButton : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(std::function<void()> onClick) { m_OnClick = std::move(onClick); }
    void SetOn(bool isOn);
    bool isOn() const { return mIsOn; }
    void SetText(const std::string& text) const { m_ToggleTexts.SetText(text); }

private:
    void OnCreate() override;

    scene::Button button{this, "button"};
    scene::Label m_ToggleTexts{this, "m_ToggleTexts"};
    scene::Node m_OnState{this, "m_OnState"};
    scene::Node m_OffState{this, "m_OffState"};
    std::function<void()> m_OnClick;
    bool mIsOn = false;
};

/// The range of ratings of a search, dragged with two handles or chosen as one of five bands.
class UIMarketFilterRatingDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;
    using Requests = std::tuple<game::MarketFilterRating>;

    /// The bands of the buttons, lowest first.
    static constexpr std::array<std::pair<int, int>, 5> ovrRanges{{{0, 49}, {50, 64}, {65, 74}, {75, 84}, {85, 100}}};

    void OnRequest(const game::MarketFilterRating& request) { Show(request.onSubmit, request.min, request.max); }
    void OnStart() override;
    void Show(std::function<void(int min, int max)> onSubmit, int min, int max);
    /// From the handles or from code: widened to a point where it is empty or inverted.
    void OnRangeChanged(float min, float max);
    void OnCardSelected(int band);

    int min() const { return m_Min; }
    int max() const { return m_Max; }
    bool IsBandOn(int band) const;

private:
    using UIDialogBox::Show;

    scene::Slider m_MinSlider{this, "m_MinSlider"};
    scene::Slider m_MaxSlider{this, "m_MaxSlider"};
    scene::Label m_MinText{this, "m_MinText"};
    scene::Label m_MaxText{this, "m_MaxText"};
    scene::Many<UIMarketFilterRatingCardButton> m_CardButtons{this, "m_CardButtons"};
    scene::Button m_ClearButton{this, "m_ClearButton"};
    scene::Button m_ApplyButton{this, "m_ApplyButton"};
    std::function<void(int, int)> m_OnSubmit;
    int m_Min = -1;
    int m_Max = -1;
    bool mSetting = false;
};

/// A player found by name.
class UIMarketFilterNamePlayerEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::PlayerDatabaseEntry& entry,
               std::function<void(const model::PlayerDatabaseEntry&)> onSelect);
    const model::PlayerDatabaseEntry& entry() const { return m_CricketerEntry; }

private:
    void OnCreate() override;

    scene::One<UIPlayerData> m_PlayerData{this, "m_PlayerData"};
    scene::Button m_SelectButton{this, "m_SelectButton"};
    model::PlayerDatabaseEntry m_CricketerEntry;
    std::function<void(const model::PlayerDatabaseEntry&)> m_OnSelect;
};

/// A search for one player, by a part of the name.
class UIMarketFilterNameDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;
    using Requests = std::tuple<game::MarketFilterName>;
    /// The fewest letters that find anyone.
    static constexpr int kShortestSearch = 3;

    void OnRequest(const game::MarketFilterName& request) { Show(request.name, request.onAction); }
    void Show(const std::string& name, std::function<void(model::CricketerPtr)> onAction);
    void OnSearch(const std::string& text);
    void OnSelect(const model::PlayerDatabaseEntry& entry);
    const std::vector<int>& results() const { return mResults; }

private:
    using UIDialogBox::Show;
    void OnCreate() override;

    scene::InputField m_SearchField{this, "m_SearchField"};
    scene::Button m_ClearButton{this, "m_ClearButton"};
    scene::RecyclingGrid<UIMarketFilterNamePlayerEntry> m_ResultsList{this, "m_ResultsList"};
    scene::Node m_HintText{this, "m_HintText"};
    std::function<void(model::CricketerPtr)> m_OnAction;
    std::vector<int> mResults;
};

/// Any number of nationalities, as flags under their initials.
class UIMarketFilterMultiNationalityDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;
    using Country = model::Country;
    using Requests = std::tuple<game::MarketFilterNationalities>;

    void OnRequest(const game::MarketFilterNationalities& request) { Show(request.countries, request.onSubmit); }
    void OnStart() override;
    void Show(std::vector<Country> countries, std::function<void(std::vector<Country>)> onSubmit);
    void OnFlagChanged(bool isOn, Country country);

    const std::vector<Country>& countries() const { return mCountries; }
    const std::vector<Country>& selected() const { return m_SelectedCountries; }
    scene::Toggle ToggleOf(Country country) const;

private:
    using UIDialogBox::Show;
    void OnCreate() override;
    void BuildGrids();
    void OnConfirm();
    void OnClear();

    GridList<scene::Toggle> m_GridList{this, "m_GridList"};
    GridList<scene::Label> m_LetterGridList{this, "m_LetterGridList"};
    scene::Button m_ConfirmButton{this, "m_ConfirmButton"};
    scene::Button m_ClearButton{this, "m_ClearButton"};
    std::vector<Country> mCountries;
    std::vector<Country> m_SelectedCountries;
    std::map<Country, scene::Toggle> m_Toggles;
    std::function<void(std::vector<Country>)> m_OnSubmit;
};

/// A toggle of the quick pick of nationalities, which knows its place.
class UIMarketFilterNationalityToggle : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(int index, std::function<void(int)> onClick);
    void SetOn(bool isOn);
    bool isOn() const { return mIsOn; }
    /// None for the toggle that opens the country picker.
    void SetFlag(const scene::Sprite& sprite) const;

private:
    void OnCreate() override;

    scene::Button button{this, "button"};
    scene::Image flag{this, "flag"};
    scene::Node m_OnState{this, "m_OnState"};
    scene::Node m_OffState{this, "m_OffState"};
    std::function<void(int)> m_OnClick;
    int m_Index = 0;
    bool mIsOn = false;
};

/// The quick pick of one nationality: the ten cricketing nations, or any other from the country picker.
class UIMarketFilterNationalityDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;
    using Country = model::Country;
    using Requests = std::tuple<game::MarketFilterNationality>;

    static constexpr std::array<Country, 10> DEFAULT_COUNTRIES{
        Country::India,    Country::Pakistan,   Country::England,     Country::Bangladesh, Country::Australia,
        Country::SriLanka, Country::NewZealand, Country::SouthAfrica, Country::Zimbabwe,   Country::Bahamas};

    void OnRequest(const game::MarketFilterNationality& request);
    void OnStart() override;
    void Show() override;
    void OnDefaultOption(int index);
    void OnPicked(Country country);
    void ResetData();

    int selectedNationality() const { return m_SelectedNationality; }

private:
    void OnPicker();
    void OnConfirm();

    scene::Many<UIMarketFilterNationalityToggle> m_NationalityToggles{this, "m_NationalityToggles"};
    scene::One<UIMarketFilterNationalityToggle> m_OtherToggle{this, "m_OtherToggle"};
    scene::Label m_OtherText{this, "m_OtherText"};
    scene::Button m_ConfirmButton{this, "m_ConfirmButton"};
    scene::Button m_ClearButton{this, "m_ClearButton"};
    std::function<void(std::vector<Country>)> m_OnSubmit;
    int m_SelectedNationality = -1;
};

}
