#pragma once

#include "model/cards/Nationality.h"
#include "ui/club/ClubNameRules.h"
#include "ui/club/UIEmblemSelectionEntry.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UIPortraitWidget.h"

namespace ui
{

/// The club's identity after its founding: its name, its manager's name, its emblem among the unlocked ones and the
/// player's nationality. Continue sends the names and the emblem together and leaves once they are kept; Back drops
/// them and puts the country back as it was on entering.
class EditClubScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;
    using Country = model::Country;

    /// The index of a name field.
    NESTED_ENUM(Mode, Teamname, Username, Count);

    void OnStart() override;
    void OnEnter() override;
    NavigationResult OnContinueButton() override;
    /// Leaving by the back button or any other way drops the edits and puts the country back.
    bool AllowScreenChange(std::function<void()> resume) override;

    void SelectEmblem(int id);
    void OnNationalityButton();
    /// The dialog's answer: the country that it has already stored.
    void UpdateFlag(Country country);
    /// Checks the field's text as it stands, unless it is the text last checked.
    void CheckName(Mode mode);
    void PutCountryBack();

    int selectedEmblemID() const { return mSelectedEmblemID; }
    Country newCountry() const { return m_NewCountry; }
    bool isValid(Mode mode) const { return mNames.isValid(ToIndex(mode)); }

private:
    void OnCreate() override;
    void SetContinueInteractable(bool value) const;
    void DrawPortrait(int emblemID) const;

    scene::Many<scene::InputField> m_NameInputs{this, "m_NameInputs"};
    scene::Many<scene::Node> m_InvalidNameContainers{this, "m_InvalidNameContainers"};
    scene::Many<scene::Label> m_InvalidNameReasons{this, "m_InvalidNameReasons"};
    GridList<UIEmblemSelectionEntry> emblemGrid{this, "emblemGrid"};
    scene::Button nationalityButton{this, "nationalityButton"};
    scene::Image flag{this, "flag"};
    scene::One<UIPortraitWidget> m_Portrait{this, "m_Portrait"};

    int mSelectedEmblemID = 0;
    Country m_OriginalCountry = Country::Count;
    Country m_NewCountry = Country::Count;
    /// From Continue until the club's details are answered.
    bool mIsSubmitting = false;
    ClubNameFields mNames{m_NameInputs, m_InvalidNameContainers, m_InvalidNameReasons};
};

}
