/*
 * Lets the player browse kits and emblems page by page, try them on the club's card and have the
 * choice saved on the way out. ReadRecord sets the chosen ids from the record, SelectKit and
 * SelectEmblem change only those ids and the previews, and Save sends them to the customisation
 * manager. Each browsing step ends in SetupPips, which settles the page and has SetupItems draw
 * it. Leaving with changes starts a save, and AfterSaving completes the exit. While a new game is
 * being set up, the screen also takes the club's name and nationality.
 */
#include "ui/club/EditApperanceScreen.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/club/TeamCustomisationManager.h"
#include "game/states/GameStateManager.h"
#include "game/states/NewGameState.h"
#include "model/databases/Databases.h"
#include "model/databases/ProfaneUtility.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/Team.h"
#include "model/text/ProfileCountry.h"
#include "presentation/graphics/UIFlags.h"
#include "ui/club/NationallySelectDialogBox.h"
#include "ui/controls/Paging.h"
#include "ui/framework/UIManager.h"

namespace ui
{

namespace
{

constexpr TextId kKitsAvailable = FrontendText(10001414);
constexpr TextId kEmblemsAvailable = FrontendText(10001415);
constexpr TextId kInvalidName = FrontendText(10001416);
constexpr TextId kNameTooLong = FrontendText(10001417);
constexpr TextId kNameTooShort = FrontendText(10001418);
constexpr TextId kNameBlocked = FrontendText(10001419);
/// Entries this far left of the screen still count as shown, so that a page sliding in is drawn.
constexpr float kVisibleMarginLeft = 200;

// Null while the team has no customisation record, so callers test it before reading.
const model::TeamCustomisationUserData* Record()
{
    return game::Game::instance().team().teamCustomisationUserData().get();
}

int Pages(int count, int perPage)
{
    // Rounds up: 13 items at 6 a page give (13 + 5) / 6 = 3 pages, and no items give none. A page
    // size of 0 gives 0 instead of dividing by it.
    return perPage > 0 ? (count + perPage - 1) / perPage : 0;
}

/// The page that holds the id, or the first.
template <class Entries>
int PageOf(const Entries& entries, int id, int perPage)
{
    // The eighth item has index 7, which at 6 a page is on page 1, the second.
    for (int i = 0; i < std::ssize(entries); ++i)
        if (entries[i]->ID == id)
            return perPage > 0 ? i / perPage : 0;
    return 0;
}

}

void EditApperanceScreen::OnCreate()
{
    navigationOptions = {.showBottomBarNavigationMenu = false};
}

void EditApperanceScreen::OnStart()
{
    UIScreen::OnStart();
    // Comes before SetupItems, which marks the chosen kits and emblem by these ids.
    ReadRecord();
    tutorialConfirmButton.OnClick(lifetime, [] {});
    kitGrid.HideAllEntries();
    emblemGrid.HideAllEntries();
    SetupItems(false, true);
    // The labels hold finished text with the counts already put in, so a change of language has to
    // write them again.
    Localisation::OnLanguageChange().Connect(lifetime, [this] { OnLanguageChanged(); });

    // A toggle's place in the layout is its Mode value. The toggle that goes off reports too, and
    // only the one that goes on changes the mode.
    for (int i = 0; i < navigationToggles.size(); ++i)
        if (const scene::Toggle toggle = navigationToggles[i])
            toggle.OnValueChanged(lifetime, [this, i](bool isOn) {
                if (isOn)
                    SetMode(Mode{i});
            });
    nationalityButton.OnClick(lifetime, [this] { OnNationalityButton(); });
    leftButton.OnClick(lifetime, [this] { OnLeftButton(); });
    rightButton.OnClick(lifetime, [this] { OnRightButton(); });
    kitsHomeToggle.OnValueChanged(lifetime, [this](bool isOn) {
        if (isOn)
            ViewHomeKits();
    });
    kitsAwayToggle.OnValueChanged(lifetime, [this](bool isOn) {
        if (isOn)
            ViewAwayKits();
    });
    // The same as the device's back key.
    backButton.OnClick(lifetime, [] { app::App::instance().appStateManager.OnBackButton(); });
}

void EditApperanceScreen::OnEnter()
{
    // Lets OnLateUpdate work; OnExit clears it, so a screen that has been left no longer updates
    // its entries.
    mIsActive = true;
    const bool tutorial = IsTutorial();
    nationalityContainer.SetActive(tutorial);
    teamNameEntryWidget.SetActive(tutorial);
    const bool preRegistered = tutorial && app::App::instance().client.playfabAccountManager.IsPreRegisteredUser();
    for (const scene::Node& container : preRegEmblemContainers)
        container.SetActive(preRegistered);
    for (const scene::Node& container : preRegKitContainers)
        container.SetActive(preRegistered);
    if (tutorial)
    {
        // A new club starts with a random name, judged at once so that the confirm button and the
        // warning match it before the player types.
        mInitialTeamName = model::Team::GetRandomName();
        teamName.SetText(mInitialTeamName);
        CheckTeamName();
    }
    tutorialPanel.SetActive(tutorial);
    for (const scene::Node& object : objectsToDisable)
        object.SetActive(!tutorial);

    UIScreen::OnEnter();
    DrawCard();
    // Drops choices left over from an earlier visit. It has to come before the page is looked up
    // below, since that goes by the chosen ids.
    ReadRecord();
    flag.SetSprite(presentation::UIFlags::GetFlag(
        model::GetCountryEnum(app::App::instance().client.playfabAccountManager.playerProfile.get())));

    game::TeamCustomisationManager& customisation = game::Game::instance().teamCustomisationManager;
    // Opening the screen counts as having seen what is new, and both notices are cleared even if
    // only one was up.
    if (customisation.HasNewBadge() || customisation.HasNewKit())
    {
        customisation.ResetNewBadgeNotification();
        customisation.ResetNewKitNotification();
    }
    // Nothing may carry over from the last visit: a mIsSaved still true would make
    // AllowScreenChange let new, unsaved choices go.
    mOnExitAction = {};
    mLeaveAfterSaving = {};
    mIsSaved = false;

    // The order matters: the lists are filled, then the page holding the current choice is found
    // in them, then SetupPips clamps that page and draws it.
    RefreshList(tutorial);
    GetCurrentSelection();
    SetupPips();
    // Saving happens on the way out, through OnBackButton or AllowScreenChange, so neither button
    // is offered.
    saveButton.SetActive(false);
    loadButton.SetActive(false);
}

void EditApperanceScreen::OnExit()
{
    UIScreen::OnExit();
    mIsActive = false;
}

void EditApperanceScreen::OnUpdate()
{
    UIScreen::OnUpdate();
    // Called on each update while the name entry shows; CheckTeamName returns at once if the text
    // is unchanged.
    if (teamNameEntryWidget.activeInHierarchy())
        CheckTeamName();
}

void EditApperanceScreen::OnLateUpdate()
{
    if (mIsActive)
        UpdateVisibility();
}

bool EditApperanceScreen::IsTutorial() const
{
    return game::Game::instance().gameStateManager.GetState() == game::NewGameState::kState;
}

// Each chosen id starts out equal to its original. Without a record they are all -1, which
// RefreshEmblemGrid takes as no emblem to draw.
void EditApperanceScreen::ReadRecord()
{
    const model::TeamCustomisationUserData* record = Record();
    mOriginalEmblemID = mSelectedEmblemID = record ? record->selectedEmblemID : -1;
    mOriginalKitID = mSelectedKitID = record ? record->selectedKitStyleID : -1;
    mOriginalAwayKitID = mSelectedAwayKitID = record ? record->selectedAwayKitStyleID : -1;
}

// Draws the team as the game holds it, with the home or the away kit by mKitsMode. Choices not yet
// saved have to be put on the previews again afterwards.
void EditApperanceScreen::DrawCard() const
{
    if (uiTeamData)
        uiTeamData->Setup(game::Game::instance().team(), mKitsMode == KitsMode::Home);
}

// The lists and their pages

void EditApperanceScreen::RefreshList(bool tutorial)
{
    // The unlocked items come first and the locked ones after them, except in the tutorial, which
    // offers the unlocked ones alone. Ids unlocked in the order 3, 7, 9 are looked up as 9, 7, 3.
    // Without a record the lists and counts are empty.
    const model::TeamCustomisationUserData* record = Record();
    mTeamKits.clear();
    mTeamEmblems.clear();
    mUnlockedKitCount = mUnlockedBadgeCount = 0;
    if (record)
    {
        const model::Databases& databases = model::Databases::instance();
        // The last unlocked first.
        const std::vector<int> kits(record->unlockedKitStyleIDs.rbegin(), record->unlockedKitStyleIDs.rend());
        const std::vector<int> emblems(record->unlockedEmblemIDs.rbegin(), record->unlockedEmblemIDs.rend());
        mTeamKits = databases.teamKitDatabase().GetEntries(kits);
        mTeamEmblems = databases.teamEmblemDatabase().GetEntries(emblems);
        // Counted before the locked items are added: the labels tell how many are unlocked, while
        // the paging below goes by the whole list.
        mUnlockedKitCount = static_cast<int>(kits.size());
        mUnlockedBadgeCount = static_cast<int>(emblems.size());
        if (!tutorial)
        {
            for (const auto* kit : databases.teamKitDatabase().GetLockedEntries(*record))
                mTeamKits.push_back(kit);
            for (const auto* emblem : databases.teamEmblemDatabase().GetLockedEntries(*record))
                mTeamEmblems.push_back(emblem);
        }
    }
    mKitMaxCount = static_cast<int>(mTeamKits.size());
    mEmblemMaxCount = static_cast<int>(mTeamEmblems.size());
}

// Turns to the page with the chosen item, for the current mode only; the other mode's page is
// looked up when SetMode switches to it.
void EditApperanceScreen::GetCurrentSelection()
{
    if (mMode == Mode::Emblems)
        mEmblemPagingIndex = PageOf(mTeamEmblems, mSelectedEmblemID, emblemsPerPage);
    else
        mKitPagingIndex = PageOf(mTeamKits, GetSelectedKitID(), kitsPerPage);
}

// The meeting point of all browsing: it settles the page, then redraws the arrows, the pips, the
// label and the items. Whoever changes a mode or a page index calls it last.
void EditApperanceScreen::SetupPips()
{
    const bool isKits = mMode == Mode::Kits;
    const int pages = isKits ? Pages(mKitMaxCount, kitsPerPage) : Pages(mEmblemMaxCount, emblemsPerPage);
    // A reference, so that the clamped page is written back to the index it came from.
    int& page = isKits ? mKitPagingIndex : mEmblemPagingIndex;
    // With 3 pages, an index of 3 becomes 2 and -1 becomes 0. With no pages the upper bound would
    // be -1, below the lower one, which std::clamp does not allow, hence the separate case.
    page = pages > 0 ? std::clamp(page, 0, pages - 1) : 0;

    SetPageArrows(leftButton, rightButton, page, pages - 1);
    pipsGrid.Show(pages, [&](scene::Node pip, int i) {
        // A pip's first child is its look for the other pages and its second the look for the
        // current one. A pip with fewer than two children is left as it is.
        const std::vector<scene::Node> looks = pip.children();
        if (looks.size() >= 2)
        {
            looks[0].SetActive(i != page);
            looks[1].SetActive(i == page);
        }
    });
    pipLabel.SetText(std::to_string(page + 1) + "/" + std::to_string(pages));
    // Last, since the items are cut from the lists by the page index settled above.
    SetupItems(IsTutorial(), false);
}

void EditApperanceScreen::SetupItems(bool tutorial, bool onStart)
{
    RefreshList(tutorial);
    UIKitMakerWidget* kitPreview = uiTeamData ? uiTeamData->kitMakerWidget() : nullptr;
    UITeamEmblemWidget* badgePreview = uiTeamData ? uiTeamData->emblemWidget() : nullptr;

    // With 20 kits at 8 a page, page 2 starts at 16 and shows clamp(20 - 16, 0, 8) = 4. A page
    // beyond the end shows none instead of reading past the list.
    const int firstKit = mKitPagingIndex * kitsPerPage;
    const int kits = std::clamp(mKitMaxCount - firstKit, 0, kitsPerPage);
    const int homeKit = mSelectedKitID;
    const int awayKit = mSelectedAwayKitID;
    const int selectedKit = GetSelectedKitID();
    kitGrid.Show(kits, [&](UIKitSelectionEntry& entry, int i) {
        const model::TeamKitDatabaseEntry& kit = *mTeamKits[firstKit + i];
        UIKitSelectionEntry::Tag tag = UIKitSelectionEntry::Tag::None;
        // Marks the kit chosen for the other side: among the away kits the home kit is tagged, and
        // the other way round.
        if (mKitsMode == KitsMode::Away && kit.ID == homeKit)
            tag = UIKitSelectionEntry::Tag::Home;
        else if (mKitsMode == KitsMode::Home && kit.ID == awayKit)
            tag = UIKitSelectionEntry::Tag::Away;
        entry.Setup(kit, kit.ID == selectedKit, onStart, kitPreview, badgePreview, tag);
        // The bodies start switched off; the UpdateVisibility call at the end then goes over the
        // entries shown.
        entry.SetBodyActive(false);
    });

    // The emblems are drawn on the kit's badge as well, so without it there is nothing to show them on.
    if (kitPreview && kitPreview->hasBadge())
    {
        const int firstEmblem = mEmblemPagingIndex * emblemsPerPage;
        const int emblems = std::clamp(mEmblemMaxCount - firstEmblem, 0, emblemsPerPage);
        emblemGrid.Show(emblems, [&](UIEmblemSelectionEntry& entry, int i) {
            const model::TeamEmblemDatabaseEntry& emblem = *mTeamEmblems[firstEmblem + i];
            entry.Setup(
                emblem, emblem.ID == mSelectedEmblemID, mKitsMode == KitsMode::Home,
                [this](int id) { SelectEmblem(id); }, badgePreview, nullptr, selectedKit);
            entry.SetBodyActive(false);
        });
    }

    // Needs the unlocked counts that RefreshList has just set.
    OnLanguageChanged();
    UpdateVisibility();
}

void EditApperanceScreen::OnLanguageChanged() const
{
    const std::string kits = Localisation::Localise(kKitsAvailable, {.intValue1 = mUnlockedKitCount});
    const std::string emblems = Localisation::Localise(kEmblemsAvailable, {.intValue1 = mUnlockedBadgeCount});
    for (const scene::Label& label : kitsAvailableLabel)
        label.SetText(kits);
    for (const scene::Label& label : emblemsAvailableLabel)
        label.SetText(emblems);
}

void EditApperanceScreen::UpdateVisibility() const
{
    const scene::Rect screen = node.canvasRect();
    // Only the left edge moves, since the width grows by the same 200: a screen from 0 to 1920
    // becomes one from -200, 2120 wide, and still ends at 1920.
    const scene::Rect visible{screen.x - kVisibleMarginLeft, screen.y, screen.width + kVisibleMarginLeft,
                              screen.height};
    // The grid may hold more entries than the page uses; those switched off are passed over.
    for (int i = 0; i < kitGrid.itemCount(); ++i)
        if (const UIKitSelectionEntry* entry = kitGrid.Get(i); entry && entry->node.activeSelf())
            entry->UpdateVisibility(visible);
    for (int i = 0; i < emblemGrid.itemCount(); ++i)
        if (const UIEmblemSelectionEntry* entry = emblemGrid.Get(i); entry && entry->node.activeSelf())
            entry->UpdateVisibility(visible);
}

// Browsing

void EditApperanceScreen::SetMode(Mode mode)
{
    // Setting a toggle from code can lead here as well, as in ViewAwayKits, and the same mode
    // again needs no redraw.
    if (mode == mMode)
        return;
    mMode = mode;
    GetCurrentSelection();
    SetupPips();
}

void EditApperanceScreen::OnLeftButton()
{
    // May step outside the range; SetupPips clamps the index before anything reads it.
    --(mMode == Mode::Kits ? mKitPagingIndex : mEmblemPagingIndex);
    SetupPips();
}

void EditApperanceScreen::OnRightButton()
{
    ++(mMode == Mode::Kits ? mKitPagingIndex : mEmblemPagingIndex);
    SetupPips();
}

void EditApperanceScreen::ViewHomeKits()
{
    SetKitsMode(KitsMode::Home);
    if (navigationToggles.size() > ToIndex(Mode::Emblems))
        navigationToggles[ToIndex(Mode::Emblems)].SetInteractable(true);
}

// Turning the kits toggle on leads through its handler to SetMode, which leaves the emblem page
// before its toggle is locked. ViewHomeKits unlocks it again.
void EditApperanceScreen::ViewAwayKits()
{
    SetKitsMode(KitsMode::Away);
    // The emblem is the club's, not a kit's: it is chosen beside the home kit only.
    if (navigationToggles.size() > ToIndex(Mode::Kits))
        navigationToggles[ToIndex(Mode::Kits)].SetIsOn(true);
    if (navigationToggles.size() > ToIndex(Mode::Emblems))
        navigationToggles[ToIndex(Mode::Emblems)].SetInteractable(false);
}

void EditApperanceScreen::SetKitsMode(KitsMode mode)
{
    if (mode == mKitsMode)
        return;
    mKitsMode = mode;
    // Has to follow the change of mKitsMode, which it reads, and come before the previews, which
    // it would otherwise draw over.
    DrawCard();
    if (uiTeamData)
    {
        // The card shows the record; the previews show the choices not yet kept.
        if (UIKitMakerWidget* kit = uiTeamData->kitMakerWidget())
            if (const auto* entry = model::Databases::instance().teamKitDatabase().GetEntry(GetSelectedKitID()))
                kit->Setup(*entry, true);
        // After the kit is drawn, so that the kit's badge shows the emblem chosen.
        RefreshEmblemGrid();
    }
    GetCurrentSelection();
    SetupPips();
}

// Changes the home or the away choice by the mode in view, and leaves the other alone. Nothing is
// sent until Save.
void EditApperanceScreen::SelectKit(int id)
{
    (mKitsMode == KitsMode::Home ? mSelectedKitID : mSelectedAwayKitID) = id;
    RefreshEmblemGrid();
}

void EditApperanceScreen::SelectEmblem(int id)
{
    mSelectedEmblemID = id;
    RefreshEmblemGrid();
}

void EditApperanceScreen::RefreshEmblemGrid()
{
    // The kit's badge and the card's follow the emblem chosen, whichever kit was drawn last.
    if (!uiTeamData || mSelectedEmblemID < 0)
        return;
    if (UIKitMakerWidget* kit = uiTeamData->kitMakerWidget())
        kit->ShowBadge(mSelectedEmblemID);
    if (UITeamEmblemWidget* badge = uiTeamData->emblemWidget())
        badge->UpdateWidgetShape(mSelectedEmblemID);
}

void EditApperanceScreen::OnNationalityButton()
{
    UIManager::instance().dialogBoxManager.GetDialog<NationallySelectDialogBox>().Show(
        NationallySelectDialogBox::Mode::ChangeNationality, lifetime.Guard([this](int) {
            // The dialog's answer is not used: the flag is read from the player's profile, as it
            // is in OnEnter.
            flag.SetSprite(presentation::UIFlags::GetFlag(
                model::GetCountryEnum(app::App::instance().client.playfabAccountManager.playerProfile.get())));
        }));
}

// The club's name, while it is being founded

void EditApperanceScreen::CheckTeamName()
{
    const std::string text = teamName.text();
    // The last text judged is kept, so the profanity check and the labels are only worked when the
    // text has changed.
    if (text == mCachedTeamName)
        return;
    mCachedTeamName = text;
    using Result = model::ProfaneUtility::Result;
    const Result result = model::ProfaneUtility::IsAllowableUserName(text);
    tutorialConfirmButton.SetInteractable(result == Result::Okay);
    invalidNameContainer.SetActive(result != Result::Okay);
    if (result == Result::Okay || !invalidNameReason)
        return;
    std::string reason = Localisation::Localise(kInvalidName);
    // These two results add their cause after a dash; any other failure shows the general sentence
    // alone.
    if (result == Result::Profane)
        reason += " - " + Localisation::Localise(kNameBlocked);
    else if (result == Result::IncorrectLength)
        reason += " - " + Localisation::Localise(static_cast<int>(text.size()) > kNameLengthLimit ? kNameTooLong
                                                                                                  : kNameTooShort);
    invalidNameReason.SetText(reason);
}

// Saving

UIScreen::NavigationResult EditApperanceScreen::OnBackButton()
{
    // Without changes the game state decides where back leads. With changes the press is used up
    // by the save, and the screen stays until AfterSaving leaves it.
    const bool emblemChanged = HasEmblemChanged();
    const bool kitChanged = HasKitChanged();
    if (!emblemChanged && !kitChanged)
        return NavigationResult::LetGameStateHandle;
    Save();
    return NavigationResult::HandledByScreen;
}

bool EditApperanceScreen::AllowScreenChange(std::function<void()> resume)
{
    // AfterSaving sets mIsSaved before it leaves, so the change of screen it asks for passes here
    // and does not start another save.
    if (mIsSaved || IsTutorial() || !game::Game::isActive() || (!HasEmblemChanged() && !HasKitChanged()))
        return true;
    // Asked only whether a change would go through now, the screen answers without saving.
    if (!resume)
        return false;
    // Kept until the save has answered; a later request replaces an earlier one, so the player
    // goes where they last asked to.
    mLeaveAfterSaving = std::move(resume);
    Save();
    return false;
}

void EditApperanceScreen::Save()
{
    mOnExitAction = {};
    for (int i = 0; i < kitGrid.itemCount(); ++i)
        if (const UIKitSelectionEntry* entry = kitGrid.Get(i))
            entry->UpdateNewContainer();
    for (int i = 0; i < emblemGrid.itemCount(); ++i)
        if (const UIEmblemSelectionEntry* entry = emblemGrid.Get(i))
            entry->UpdateNewContainer();

    game::TeamCustomisationManager& customisation = game::Game::instance().teamCustomisationManager;
    // Each carries what the screen holds when it is sent; the kit request both kits, the unchanged one as it was.
    const std::function<void()> afterSaving = lifetime.Guard([this] { AfterSaving(); });
    // The ids are read when the kits are sent, not here, so a choice made while the emblem is
    // being saved is still taken in.
    const std::function<void()> sendKits = lifetime.Guard([this, &customisation, afterSaving] {
        customisation.SetNewKitSelection(mSelectedKitID, mSelectedAwayKitID, afterSaving);
    });
    // The requests run one after the other. With both changed, the emblem's answer sends the kits
    // and the kits' answer runs AfterSaving; with only the emblem changed, its answer runs
    // AfterSaving directly.
    if (HasEmblemChanged())
        customisation.SetNewEmblemSelection(mSelectedEmblemID, HasKitChanged() ? sendKits : afterSaving);
    else
        sendKits();
}

void EditApperanceScreen::AfterSaving()
{
    mIsSaved = true;
    // A save sent twice answers twice: the second finds the screen left already.
    if (UIManager::instance().currentScreen() != this)
        return;
    // Emptied before it is called, so the stored change of screen runs once, and a new one can be
    // stored while it runs.
    if (const std::function<void()> leave = std::exchange(mLeaveAfterSaving, {}))
        return leave();
    if (IsTutorial())
    {
        if (mOnExitAction)
            mOnExitAction();
        return;
    }
    // With no other destination stored, as after the back button, the way out leads to the club's
    // page.
    UIManager::instance().ChangeScreen(game::Screen::ClubScreen, true);
}

}
