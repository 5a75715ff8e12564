#pragma once

#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "ui/club/UIEmblemSelectionEntry.h"
#include "ui/club/UIKitSelectionEntry.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UITeamData.h"

namespace ui
{

/// The club's look: its home kit, its away kit and its emblem, each picked from pages of four, seen on the club's card,
/// with the locked kits for sale. Nothing is sent while the player browses; leaving keeps what changed, the emblem
/// first and then both kits, and goes on to the club screen.
class EditApperanceScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    /// The tab shown.
    NESTED_ENUM(Mode, Kits, Emblems);
    /// The kit being edited.
    NESTED_ENUM(KitsMode, Home, Away);

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    NavigationResult OnBackButton() override;
    /// Leaving by any other way keeps the edits as the back button does: they are saved first.
    bool AllowScreenChange(std::function<void()> resume) override;

    /// Becomes the kit of the kit mode shown.
    void SelectKit(int id);
    void SelectEmblem(int id);
    /// The kits tab for the home kit: what a purchase from the list is bought for.
    bool IsViewingHomeKit() const { return mMode == Mode::Kits && mKitsMode == KitsMode::Home; }
    int GetSelectedKitID() const { return mKitsMode == KitsMode::Home ? mSelectedKitID : mSelectedAwayKitID; }
    bool HasEmblemChanged() const { return mSelectedEmblemID != -1 && mSelectedEmblemID != mOriginalEmblemID; }
    bool HasKitChanged() const
    {
        return (mSelectedKitID != -1 && mSelectedKitID != mOriginalKitID) ||
               (mSelectedAwayKitID != -1 && mSelectedAwayKitID != mOriginalAwayKitID);
    }

    void OnLeftButton();
    void OnRightButton();
    void OnNationalityButton();
    void ViewHomeKits();
    void ViewAwayKits();
    void OnLanguageChanged() const;

    Mode mode() const { return mMode; }
    KitsMode kitsMode() const { return mKitsMode; }
    int selectedEmblemID() const { return mSelectedEmblemID; }
    int selectedHomeKitID() const { return mSelectedKitID; }
    int selectedAwayKitID() const { return mSelectedAwayKitID; }
    int pageOfCurrentTab() const { return mMode == Mode::Kits ? mKitPagingIndex : mEmblemPagingIndex; }
    int kitCount() const { return mKitMaxCount; }
    int emblemCount() const { return mEmblemMaxCount; }

    static constexpr int kNameLengthLimit = 22;

private:
    void OnCreate() override;
    void SetMode(Mode mode);
    void SetKitsMode(KitsMode mode);
    void RefreshList(bool tutorial);
    void GetCurrentSelection();
    void SetupPips();
    void SetupItems(bool tutorial, bool onStart);
    void UpdateVisibility() const;
    void RefreshEmblemGrid();
    void ReadRecord();
    void DrawCard() const;
    void CheckTeamName();
    void Save();
    void AfterSaving();
    bool IsTutorial() const;

    scene::Button backButton{this, "backButton"};
    scene::Many<scene::Toggle> navigationToggles{this, "navigationToggles"};
    scene::Toggle kitsHomeToggle{this, "kitsHomeToggle"};
    scene::Toggle kitsAwayToggle{this, "kitsAwayToggle"};
    GridList<UIKitSelectionEntry> kitGrid{this, "kitGrid"};
    GridList<UIEmblemSelectionEntry> emblemGrid{this, "emblemGrid"};
    GridList<scene::Node> pipsGrid{this, "pipsGrid"};
    scene::Button leftButton{this, "leftButton"};
    scene::Button rightButton{this, "rightButton"};
    scene::Label pipLabel{this, "pipLabel"};
    scene::Many<scene::Label> kitsAvailableLabel{this, "kitsAvailableLabel"};
    scene::Many<scene::Label> emblemsAvailableLabel{this, "emblemsAvailableLabel"};
    scene::One<UITeamData> uiTeamData{this, "uiTeamData"};
    scene::Button saveButton{this, "saveButton"};
    scene::Button loadButton{this, "loadButton"};
    scene::Node tutorialPanel{this, "tutorialPanel"};
    scene::Node teamNameEntryWidget{this, "teamNameEntryWidget"};
    scene::Node nationalityContainer{this, "nationalityContainer"};
    scene::Many<scene::Node> objectsToDisable{this, "objectsToDisable"};
    scene::Button tutorialConfirmButton{this, "tutorialConfirmButton"};
    scene::InputField teamName{this, "teamNameInput"};
    scene::Node invalidNameContainer{this, "invalidNameContainer"};
    scene::Label invalidNameReason{this, "invalidNameReason"};
    scene::Many<scene::Node> preRegKitContainers{this, "preRegKitContainers"};
    scene::Many<scene::Node> preRegEmblemContainers{this, "preRegEmblemContainers"};
    scene::Button nationalityButton{this, "nationalityButton"};
    scene::Image flag{this, "flag"};

    int kitsPerPage = 4;
    int emblemsPerPage = 4;

    int mOriginalEmblemID = -1;
    int mOriginalKitID = -1;
    int mOriginalAwayKitID = -1;
    int mSelectedEmblemID = -1;
    int mSelectedKitID = -1;
    int mSelectedAwayKitID = -1;
    Mode mMode = Mode::Emblems;
    KitsMode mKitsMode = KitsMode::Home;
    model::TeamKitDatabase::Entries mTeamKits;
    model::TeamEmblemDatabase::Entries mTeamEmblems;
    int mKitMaxCount = 0;
    int mEmblemMaxCount = 0;
    int mUnlockedKitCount = 0;
    int mUnlockedBadgeCount = 0;
    int mKitPagingIndex = 0;
    int mEmblemPagingIndex = 0;
    bool mIsActive = false;
    std::function<void()> mOnExitAction;
    /// The change of screen that waits for the save, when the screen was left by another way than its back button.
    std::function<void()> mLeaveAfterSaving;
    bool mIsSaved = false;
    std::string mCachedTeamName;
    std::string mInitialTeamName;
};

}
