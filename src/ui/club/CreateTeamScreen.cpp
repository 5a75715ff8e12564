/*
 * Walks a new player through two pages, emblem and naming, and sends the result as one club
 * update. SetStep is the one way between the pages: it settles the step, switches the page nodes
 * and fills the page shown. The emblem countdown and the nationality toggles are worked off in
 * OnUpdate, which goes by mStep, so mStep has to be set before a page is filled or a name is
 * judged. The choices gather in mSelectedEmblemID, mCountry and the name fields until
 * OnTutorialConfirmButton sends them and, on the answer, hands over to the game state manager.
 */
#include "ui/club/CreateTeamScreen.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/career/AchievementManager.h"
#include "game/club/TeamManager.h"
#include "game/states/GameStateManager.h"
#include "model/databases/Databases.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/text/ProfileCountry.h"
#include "presentation/graphics/UIFlags.h"
#include "ui/club/ClubNameRules.h"
#include "ui/club/NationallySelectDialogBox.h"
#include "ui/club/UIEmblemSelectionEntry.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UITeamData.h"

namespace ui
{

namespace
{

constexpr TextId kBackLabel = MainText(46);
constexpr TextId kNextLabel = MainText(11);
constexpr TextId kCreateLabel = MainText(78);

/// The frames that the emblem grid takes to settle before its first emblem is picked.
constexpr int kEmblemForceFrames = 3;

const model::PlayerProfile* Profile()
{
    return app::App::instance().client.playfabAccountManager.playerProfile.get();
}

}

void CreateTeamScreen::OnCreate()
{
    navigationOptions = {.mode = NavigationMode::Hidden, .addToBackStack = false};
    backButton.OnClick(lifetime, [this] { OnBackButtonLocal(); });
    continueButton.OnClick(lifetime, [this] { OnContinueButtonLocal(); });
    randomiseButton.OnClick(lifetime, [this] { OnRandomiseButton(); });
    nationalityButton.OnClick(lifetime, [this] { OnNationalityButton(); });
    // The first callback shuts Continue; the second judges the field whose index it is given, and
    // that opens Continue again only if both names have passed.
    mNames.Bind(
        lifetime, [this] { continueButton.SetInteractable(false); }, [this](int field) { CheckName(Mode{field}); });
}

void CreateTeamScreen::OnStart()
{
    UIScreen::OnStart();
    // The layout decides how many flags there are, so the loop stops at whichever runs out first,
    // flags or countries.
    for (int i = 0; i < highlightFlags.size() && i < kHighlightedCount; ++i)
        highlightFlags[i].SetSprite(presentation::UIFlags::GetFlag(HighlightedCountries[i]));
}

void CreateTeamScreen::OnEnter()
{
    UIScreen::OnEnter();
    mIsSubmitting = false;
    // On a first entry mStep is still Kit, so the checks inside return at once; ShowNamingPage
    // judges these names when its page opens.
    OnRandomiseButton();
    const auto& record = game::Game::instance().team().teamCustomisationUserData();
    mOriginalEmblemID = mSelectedEmblemID = record ? record->selectedEmblemID : 0;
    if (selectedTeamEmblem)
        selectedTeamEmblem->UpdateWidgetShape(mSelectedEmblemID);
    SetStep(Step::Emblem, 0);
}

void CreateTeamScreen::OnUpdate()
{
    UIScreen::OnUpdate();
    if (mStep == Step::Emblem)
        ForceInitialEmblem();
    else if (mStep == Step::NameYourClub)
        UpdateCountry();
}

void CreateTeamScreen::OnContinueButtonLocal()
{
    if (mStep == Step::NameYourClub)
        OnTutorialConfirmButton();
    else
        SetStep(mStep, +1);
}

void CreateTeamScreen::OnRandomiseButton()
{
    m_NameInputs[ToIndex(Mode::Teamname)].SetText(model::Team::GetRandomName());
    CheckName(Mode::Teamname);
    m_NameInputs[ToIndex(Mode::Username)].SetText(model::Team::GetRandomUsername());
    CheckName(Mode::Username);
}

void CreateTeamScreen::OnNationalityButton()
{
    UIManager::instance().dialogBoxManager.GetDialog<NationallySelectDialogBox>().Show(
        NationallySelectDialogBox::Mode::ChangeNationality,
        lifetime.Guard([this](int country) { UpdateFlag(country); }));
}

// Steps

void CreateTeamScreen::SetStep(Step step, int modifier)
{
    // From Emblem (1), +1 gives Reveal (2) and is moved on to NameYourClub (3); from there, -1
    // gives 2 and is moved on to 1.
    int next = ToIndex(step) + modifier;
    // The kit and the reveal are passed over, whichever way the player goes.
    if (next == ToIndex(Step::Kit) || next == ToIndex(Step::Reveal))
        next += modifier;
    // Going back from Emblem gives 0, then -1, and the clamp brings it to 1 again.
    mStep = Step{std::clamp(next, ToIndex(Step::Emblem), ToIndex(Step::NameYourClub))};
    Debug::Log("CreateTeam Step: " + EnumName(mStep));

    for (const scene::Node& page : containers)
        page.SetActive(page.GetInt("step") == ToIndex(mStep));
    for (const scene::Node& marker : pageContainers)
        marker.Set("isCurrent", marker.GetInt("step") == ToIndex(mStep));

    if (mStep == Step::Emblem)
        ShowEmblemPage();
    else
        ShowNamingPage();
}

void CreateTeamScreen::ShowEmblemPage()
{
    backButton.SetActive(false);
    backButton.SetText(Localisation::Localise(kBackLabel));
    // Emptied first, so that no earlier entries are left showing when there is no record.
    m_EmblemSelections.HideAllEntries();
    const auto& record = game::Game::instance().team().teamCustomisationUserData();
    if (record)
    {
        const model::TeamEmblemDatabase& emblems = model::Databases::instance().teamEmblemDatabase();
        const model::TeamEmblemDatabase::Entries entries = emblems.GetEntries(record->unlockedEmblemIDs);
        const auto onSelect = [this](int id) { SelectEmblem(id); };
        m_EmblemSelections.Show(static_cast<int>(entries.size()), [&](UIEmblemSelectionEntry& entry, int i) {
            entry.Setup(*entries[i], entries[i]->ID == record->selectedEmblemID, true, onSelect,
                        selectedTeamEmblem.get(), nullptr, -1);
        });
    }
    // Starts the countdown that ForceInitialEmblem runs, anew on each visit to the page.
    mEmblemForceCount = kEmblemForceFrames;
    continueButton.SetText(Localisation::Localise(kNextLabel));
    // The naming page may have left Continue off over a name that failed, so coming back has to
    // open it.
    continueButton.SetInteractable(true);
}

void CreateTeamScreen::ForceInitialEmblem()
{
    // From a count of 3, the first two updates leave 2 and 1 and return, and the third reaches 0
    // and makes the pick. After that the first test stops each later update until the page is
    // shown again.
    if (mEmblemForceCount <= 0 || --mEmblemForceCount > 0)
        return;
    // Switched off and on again, so that its pick runs: the page always starts on the first unlocked emblem.
    if (UIEmblemSelectionEntry* first = m_EmblemSelections.FindItem(0))
    {
        first->toggle().SetIsOn(false);
        first->toggle().SetIsOn(true);
    }
}

void CreateTeamScreen::ShowNamingPage()
{
    // A badge that throws is logged and passed over, so the names, the country and the buttons
    // below are still set up.
    try
    {
        if (badge)
            badge->UpdateWidgetShape(mSelectedEmblemID);
    }
    catch (const std::exception& error)
    {
        DebugUtility::LogExceptionSilent(fmt::format("ID: {0} Name your club:", mSelectedEmblemID), error);
    }
    CheckName(Mode::Teamname);
    CheckName(Mode::Username);
    // Read before the highlights and the flag are set, since both draw on mCountry.
    mCountry = model::GetCountryEnum(Profile());
    UpdateNationalityToggleHighlights();
    ShowFlag();
    backButton.SetActive(true);
    continueButton.SetText(Localisation::Localise(kCreateLabel));
}

// Names

void CreateTeamScreen::CheckName(Mode mode)
{
    // On the emblem page Continue has nothing to do with the names, so a name judged there must
    // not switch it off.
    if (mStep != Step::NameYourClub)
        return;
    // Every check reads the field as it is, and keeps the text with its answer, so Continue follows the name that
    // would be sent.
    mNames.Judge(ToIndex(mode));
    RefreshContinue();
}

// Takes in mIsSubmitting too, so that a name judged after the club was sent can't open Continue
// again.
void CreateTeamScreen::RefreshContinue()
{
    // A name typed since its last check has not passed yet, whatever the other field's check says.
    continueButton.SetInteractable(!mIsSubmitting && mNames.AreBothChecked());
}

// Nationality

void CreateTeamScreen::UpdateNationalityToggleHighlights()
{
    // The old handlers are let go before the toggles are set, and the new ones bound afterwards,
    // so that a highlight set here is not taken for the player's pick.
    mToggleHandlers.Renew();
    std::optional<int> index;
    if (mCountry == Country::Count)
    {
        // No country chosen: the place that the backend found, unless that is the United Kingdom's.
        const std::optional<model::CountryCode> code = model::GetCountryCode(Profile());
        // A profile without a code gives end() and so no index. With the default lists, code NZ
        // gives index 6 and lights the seventh toggle, while mCountry itself stays Count.
        if (const auto found = code ? std::ranges::find(HighlightedCountryCodes, *code) : HighlightedCountryCodes.end();
            found != HighlightedCountryCodes.end() && *code != model::CountryCode::GB)
            index = static_cast<int>(found - HighlightedCountryCodes.begin());
    }
    else if (const auto found = std::ranges::find(HighlightedCountries, mCountry); found != HighlightedCountries.end())
        index = static_cast<int>(found - HighlightedCountries.begin());

    // An empty index equals no number, so without a match the toggles all go off.
    for (int i = 0; i < nationalityToggles.size(); ++i)
        nationalityToggles[i].SetIsOn(index == i);
    for (int i = 0; i < nationalityToggles.size() && i < kHighlightedCount; ++i)
        nationalityToggles[i].OnValueChanged(mToggleHandlers, [this](bool isOn) {
            // The toggle that goes off reports as well and is ignored. The pick is only noted
            // here; UpdateCountry reads it on the next update.
            if (isOn)
                mUpdateCountry = true;
        });
}

void CreateTeamScreen::UpdateCountry()
{
    if (!mUpdateCountry)
        return;
    mUpdateCountry = false;
    // The first toggle found on wins; with none on, mCountry keeps its value.
    for (int i = 0; i < nationalityToggles.size() && i < kHighlightedCount; ++i)
        if (nationalityToggles[i].isOn())
        {
            mCountry = HighlightedCountries[i];
            Localisation::UpdateCountryTag(mCountry);
            break;
        }
    ShowFlag();
}

void CreateTeamScreen::UpdateFlag(int country)
{
    mCountry = Country{country};
    // A country outside the quick choices turns their toggles off, and only the flag shows it.
    UpdateNationalityToggleHighlights();
    ShowFlag();
}

void CreateTeamScreen::ShowFlag()
{
    flag.SetSprite(presentation::UIFlags::GetFlag(mCountry));
}

// Sending the club

void CreateTeamScreen::OnTutorialConfirmButton()
{
    if (mIsSubmitting || !mNames.AreBothChecked())
        return;
    // Set before anything is sent, so that a second press stops at the test above.
    mIsSubmitting = true;
    continueButton.SetInteractable(false);
    game::Game& game = game::Game::instance();
    game.teamManager.UpdateClubDetails({.name = m_NameInputs[ToIndex(Mode::Teamname)].text(),
                                        .username = m_NameInputs[ToIndex(Mode::Username)].text(),
                                        .nationality = mCountry,
                                        .emblemID = mSelectedEmblemID,
                                        .isTutorial = true},
                                       lifetime.Guard([] {
                                           // This runs when the update has answered, so the game
                                           // is fetched anew instead of being captured.
                                           game::Game& current = game::Game::instance();
                                           current.achievementManager.UnlockAchievement(
                                               model::Achievement::BirthOfALegend);
                                           current.gameStateManager.OnContinueButton();
                                       }));
}

}
