/*
 * Fills the name fields, the emblem grid and the flag from the team and the player's profile on
 * entering, then holds the edits until Continue. The name checks decide whether Continue can be
 * pressed. Continue sends the names, the emblem and the profile's country in one call, and the
 * screen is left from that call's answer. The country goes its own way: the dialog has stored it
 * before the flag changes here, so leaving without Continue has to store the old one again.
 */
#include "ui/club/EditClubScreen.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/club/TeamManager.h"
#include "game/states/GameStateManager.h"
#include "model/databases/Databases.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/Team.h"
#include "model/text/ProfileCountry.h"
#include "presentation/graphics/UIFlags.h"
#include "ui/club/ClubNameRules.h"
#include "ui/club/NationallySelectDialogBox.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/navigation/UINavigation.h"

namespace ui
{

namespace
{

const model::PlayerProfile* Profile()
{
    // Borrowed from the account manager, so callers ask again at each use and do not keep the
    // pointer.
    return app::App::instance().client.playfabAccountManager.playerProfile.get();
}

}

void EditClubScreen::OnCreate()
{
    navigationOptions = {
        .showsContinueButton = true, .showBottomBarNavigationMenu = false, .continueLabel = ContinueLabel::Continue};
}

void EditClubScreen::OnStart()
{
    UIScreen::OnStart();
    nationalityButton.OnClick(lifetime, [this] { OnNationalityButton(); });
    emblemGrid.HideAllEntries();
    // Fields are reported by index and turned back into a Mode, so the enum's order has to match
    // the order of the inputs in the layout.
    mNames.Bind(
        lifetime, [this] { SetContinueInteractable(false); }, [this](int field) { CheckName(Mode{field}); });
}

void EditClubScreen::OnEnter()
{
    UIScreen::OnEnter();
    // CheckName reads this flag, so it is cleared before the checks below; left set from an
    // earlier visit, it would keep Continue shut.
    mIsSubmitting = false;
    mNames.StopDelayedChecks();
    const model::Team& team = game::Game::instance().team();
    m_NameInputs[ToIndex(Mode::Teamname)].SetText(team.name());
    CheckName(Mode::Teamname);
    m_NameInputs[ToIndex(Mode::Username)].SetText(team.username());
    // Each check sets Continue anew. This second one runs when both fields hold the team's names,
    // so its result is the one that stands.
    CheckName(Mode::Username);

    emblemGrid.HideAllEntries();
    const auto& record = team.teamCustomisationUserData();
    mSelectedEmblemID = record ? record->selectedEmblemID : 0;
    if (record)
    {
        const model::TeamEmblemDatabase::Entries entries =
            model::Databases::instance().teamEmblemDatabase().GetEntries(record->unlockedEmblemIDs);
        const auto onSelect = [this](int id) { SelectEmblem(id); };
        // The cell number is a position among the unlocked entries, not an emblem's ID; the ID
        // comes from the entry itself.
        emblemGrid.Show(static_cast<int>(entries.size()), [&](UIEmblemSelectionEntry& entry, int i) {
            entry.Setup(*entries[i], entries[i]->ID == record->selectedEmblemID, true, onSelect, nullptr, nullptr, -1);
        });
    }
    DrawPortrait(mSelectedEmblemID);

    // Equal values mean an unchanged country, which is what PutCountryBack tests.
    m_OriginalCountry = m_NewCountry = model::GetCountryEnum(Profile());
    UpdateFlag(m_OriginalCountry);
}

void EditClubScreen::SelectEmblem(int id)
{
    mSelectedEmblemID = id;
    DrawPortrait(id);
}

void EditClubScreen::DrawPortrait(int emblemID) const
{
    if (m_Portrait)
        m_Portrait->Setup(emblemID, game::Game::instance().team().GetCaptain());
}

void EditClubScreen::OnNationalityButton()
{
    // By the time the answer arrives the dialog has already stored the country, so only the flag
    // and m_NewCountry are left to follow.
    UIManager::instance().dialogBoxManager.GetDialog<NationallySelectDialogBox>().Show(
        NationallySelectDialogBox::Mode::ChangeNationality,
        lifetime.Guard([this](int country) { UpdateFlag(Country{country}); }));
}

void EditClubScreen::UpdateFlag(Country country)
{
    m_NewCountry = country;
    flag.SetSprite(presentation::UIFlags::GetFlag(country));
}

// Names

void EditClubScreen::CheckName(Mode mode)
{
    // A text equal to the one last judged keeps its answer; the two are always kept together.
    if (!mNames.IsJudged(ToIndex(mode)))
        mNames.Judge(ToIndex(mode));
    // Set even when the text was judged before, because both fields count: a good team name leaves
    // Continue shut while the username is still unchecked.
    SetContinueInteractable(!mIsSubmitting && mNames.AreBothChecked());
}

void EditClubScreen::SetContinueInteractable(bool value) const
{
    UIManager::instance().navigation->SetContinueButtonInteractable(value);
}

// Leaving

UIScreen::NavigationResult EditClubScreen::OnContinueButton()
{
    // A refused press still counts as handled, and a second press during a submission sends
    // nothing.
    if (mIsSubmitting || !mNames.AreBothChecked())
        return NavigationResult::HandledByScreen;
    // Raised before the call, so an answer that came at once would still find it set and clear it;
    // until then no finished name check can open Continue again.
    mIsSubmitting = true;
    SetContinueInteractable(false);
    game::Game::instance().teamManager.UpdateClubDetails({.name = m_NameInputs[ToIndex(Mode::Teamname)].text(),
                                                          .username = m_NameInputs[ToIndex(Mode::Username)].text(),
                                                          .nationality = model::GetCountryEnum(Profile()),
                                                          .emblemID = mSelectedEmblemID,
                                                          .isTutorial = false},
                                                         lifetime.Guard([this] {
                                                             mIsSubmitting = false;
                                                             SetContinueInteractable(true);
                                                             // The new country is kept: leaving now must not put the
                                                             // old one back.
                                                             m_NewCountry = m_OriginalCountry;
                                                             // Back to the screen that opened this one; with none to
                                                             // return to, the game state decides.
                                                             if (UIManager::instance().OnBackButton() ==
                                                                 NavigationResult::LetGameStateHandle)
                                                                 game::Game::instance().gameStateManager.OnBackButton();
                                                         }));
    // The callback does the leaving, so the press itself goes no further.
    return NavigationResult::HandledByScreen;
}

bool EditClubScreen::AllowScreenChange(std::function<void()> resume)
{
    // Asked only whether a change would go through now, the country the player is choosing stays.
    if (resume)
        PutCountryBack();
    // Nothing has to be waited for, so the change goes ahead at once and resume is not called.
    return true;
}

// Undoes a country that the dialog has stored. Entered with Russia and changed to USA, the flag
// and the stored tag both return to Russia. UpdateFlag also makes the two members equal again, so
// a second call does nothing.
void EditClubScreen::PutCountryBack()
{
    if (m_NewCountry == m_OriginalCountry)
        return;
    UpdateFlag(m_OriginalCountry);
    Localisation::UpdateCountryTag(m_OriginalCountry);
}

}
