#pragma once

#include "model/cards/Nationality.h"
#include "ui/club/ClubNameRules.h"
#include "ui/club/UIEmblemSelectionEntry.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UITeamData.h"

#include <array>

namespace ui
{

/// The first screen of a new career: the player picks an emblem, then names the club and its manager and chooses a
/// nationality. The names are checked as they are typed, and Continue sends the club once.
///
/// Of its four steps the kit and the reveal are always passed over, so the player sees two pages.
class CreateTeamScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;
    using Country = model::Country;

    NESTED_ENUM(Step, Kit, Emblem, Reveal, NameYourClub);
    /// The index of a name field.
    NESTED_ENUM(Mode, Teamname, Username, Count);

    static constexpr int kHighlightedCount = 10;

    void OnStart() override;
    void OnEnter() override;
    void OnUpdate() override;

    void OnBackButtonLocal() { SetStep(mStep, -1); }
    void OnContinueButtonLocal();
    void OnRandomiseButton();
    void OnNationalityButton();
    void SelectEmblem(int id) { mSelectedEmblemID = id; }
    void CheckName(Mode mode);
    /// The dialog's answer.
    void UpdateFlag(int country);

    Step step() const { return mStep; }
    int selectedEmblemID() const { return mSelectedEmblemID; }
    Country country() const { return mCountry; }
    bool isValid(Mode mode) const { return mNames.isValid(ToIndex(mode)); }

    /// The quick choices, as countries and as the backend's location codes. Layout settings with these defaults.
    std::array<Country, kHighlightedCount> HighlightedCountries{
        Country::India,    Country::Pakistan,   Country::England,     Country::Bangladesh, Country::Australia,
        Country::SriLanka, Country::NewZealand, Country::SouthAfrica, Country::Zimbabwe,   Country::Bahamas};
    std::array<model::CountryCode, kHighlightedCount> HighlightedCountryCodes{
        model::CountryCode::IN, model::CountryCode::PK, model::CountryCode::GB, model::CountryCode::BD,
        model::CountryCode::AU, model::CountryCode::LK, model::CountryCode::NZ, model::CountryCode::ZA,
        model::CountryCode::ZW, model::CountryCode::BS};

private:
    void OnCreate() override;
    void SetStep(Step step, int modifier);
    void ShowEmblemPage();
    void ShowNamingPage();
    void ForceInitialEmblem();
    void RefreshContinue();
    void UpdateNationalityToggleHighlights();
    void UpdateCountry();
    void ShowFlag();
    void OnTutorialConfirmButton();

    scene::Many<scene::Node> containers{this, "containers"};
    scene::Many<scene::Node> pageContainers{this, "pageContainers"};
    scene::One<UITeamEmblemWidget> selectedTeamEmblem{this, "selectedTeamEmblem"};
    GridList<UIEmblemSelectionEntry> m_EmblemSelections{this, "m_EmblemSelections"};
    scene::One<UITeamEmblemWidget> badge{this, "badge"};
    scene::Button nationalityButton{this, "nationalityButton"};
    scene::Image flag{this, "flag"};
    scene::Many<scene::Toggle> nationalityToggles{this, "nationalityToggles"};
    /// One in each quick toggle, in the same order.
    scene::Many<scene::Image> highlightFlags{this, "highlightFlag"};
    scene::Many<scene::InputField> m_NameInputs{this, "m_NameInputs"};
    scene::Many<scene::Node> m_InvalidNameContainers{this, "m_InvalidNameContainers"};
    scene::Many<scene::Label> m_InvalidNameReasons{this, "m_InvalidNameReasons"};
    scene::Button backButton{this, "backButton"};
    scene::Button continueButton{this, "continueButton"};
    scene::Button randomiseButton{this, "randomiseButton"};

    Step mStep = Step::Kit;
    int mSelectedEmblemID = 0;
    int mOriginalEmblemID = 0;
    int mEmblemForceCount = 0;
    bool mUpdateCountry = false;
    /// Turns off while a name is sent, and stays off: the screen is left when the club has been made.
    bool mIsSubmitting = false;
    Country mCountry = Country::England;
    ClubNameFields mNames{m_NameInputs, m_InvalidNameContainers, m_InvalidNameReasons};
    Lifetime mToggleHandlers;
};

}
