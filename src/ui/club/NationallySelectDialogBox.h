#pragma once

#include "game/ports/DialogRequests.h"
#include "model/cards/Nationality.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIDialogBox.h"

#include <optional>

namespace ui
{

/// The country picker: every country's flag under its initial. Changing the nationality also stores the choice as
/// the player's country before it answers; a search only wants the country back.
class NationallySelectDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;
    using Country = model::Country;
    using OnComplete = std::function<void(int country)>;

    NESTED_ENUM(Mode, ChangeNationality, MarketplaceSearch);
    using Requests = std::tuple<game::NationalitySelect>;

    void OnRequest(const game::NationalitySelect& request)
    {
        Show(request.forSearch ? Mode::MarketplaceSearch : Mode::ChangeNationality, request.onComplete);
    }
    void OnStart() override;
    /// Starts on the flag of the player's country, when there is one to be found.
    void Show(Mode mode, OnComplete onComplete);
    void OnConfirmButton();
    void OnFlagValueChanged(bool value, Country country);

    /// Countries left out of the grid. A layout setting.
    std::vector<Country> COUNTRIES_TO_IGNORE{Country::UK};
    const std::vector<Country>& countries() const { return mCountries; }
    std::optional<Country> pickedCountry() const { return mCountry; }

    /// The countries whose flags repeat another's, which stay in the list unseen.
    static bool IsHiddenDuplicate(Country country);

private:
    using UIDialogBox::Show;
    void BuildGrid();
    void Preselect();
    void RefreshConfirm();

    GridList<scene::Toggle> gridlist{this, "gridlist"};
    GridList<scene::Label> letterGridlist{this, "letterGridlist"};
    scene::Button confirmButton{this, "confirmButton"};
    scene::ScrollView flagScroll{this, "flagScroll"};

    std::vector<Country> mCountries;
    /// None until this opening has a pick, so that nothing unchosen is ever confirmed.
    std::optional<Country> mCountry;
    OnComplete mOnComplete;
    Mode m_Mode = Mode::ChangeNationality;
};

}
