/*
 * Fills in and runs the shared confirmation dialog. Setup stores the texts, icon and two actions
 * and puts the default button labels back, and a separate Show opens it. The confirm and close
 * buttons then run the stored actions. Labels of a use's own are written by a routine at the end
 * of the frame, so they win over the defaults whichever of the two calls comes first. The account,
 * damaged-career and unsaved-changes questions are ready-made uses of these steps.
 */
#include "ui/framework/dialogs/UIConfirmDialogBox.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "presentation/graphics/Art.h"
#include "ui/framework/UIManager.h"

#include <filesystem>

namespace ui
{

namespace
{

constexpr TextId kCancelText = MainText(458);
constexpr TextId kContinueText = MainText(200);

constexpr std::string_view kChangesCancel = "KVO_C_Loc_1292";
constexpr std::string_view kChangesConfirm = "KVO_C_Loc_1294";
constexpr std::string_view kChangesTitle = "KVO_C_Loc_1290";
constexpr std::string_view kChangesText = "KVO_C_Loc_1296";

// Both arguments are text ids, not finished texts: whichever is chosen still goes through the
// lookup.
std::string LocaliseOr(std::string_view id, std::string_view otherwise)
{
    return Localisation::Localise(id.empty() ? otherwise : id);
}

}

void UIConfirmDialogBox::OnRequest(const client::Dialogs::AccountSwitchOffer& offer)
{
    // The two flags are showActionButtons and supportOptions. The cancel button is shown by
    // default.
    Setup(Icon::DeviceWarning, Localisation::Localise(offer.title), Localisation::Localise(offer.body), offer.onConfirm,
          offer.onCancel, true, true);
    Show();
}

void UIConfirmDialogBox::OnRequest(const client::Dialogs::DamagedCareer& offer)
{
    constexpr std::string_view kTitle = "KVO_Dialog_123";
    constexpr std::string_view kBackupFrom = "KVO_Dialog_124";
    constexpr std::string_view kRestore = "KVO_Dialog_125";
    constexpr std::string_view kQuit = "KVO_Dialog_126";
    constexpr std::string_view kDamaged = "KVO_DamagedCareer_1";
    constexpr std::string_view kNoBackup = "KVO_DamagedCareer_2";
    constexpr std::string_view kInUse = "KVO_DamagedCareer_3";
    constexpr std::string_view kNewer = "KVO_DamagedCareer_4";
    constexpr std::string_view kInaccessible = "KVO_DamagedCareer_5";
    constexpr std::string_view kDiskFull = "KVO_DamagedCareer_6";

    using enum contract::CareerFault;
    // Only a damaged file is offered its backup: a sound one keeps the newest progress, once its trouble is put right.
    const bool hasBackup = offer.fault == Damaged && !offer.backupDay.empty();
    // A fault that none of the cases handled would leave this empty, and Setup would then hide the
    // text's container.
    std::string content;
    switch (offer.fault)
    {
    // With a backup the text ends in its day. Without one it ends in the folder that holds the
    // file, so /saves/one/career.dat gives /saves/one.
    case Damaged:
        // What is left of a career, its backups and the device's id each keep a new club from being founded over it,
        // so only a folder emptied of them all starts afresh.
        content = Localisation::Localise(kDamaged) + "\n\n" +
                  (hasBackup ? Localisation::Localise(kBackupFrom) + " " + offer.backupDay
                             : Localisation::Localise(kNoBackup) + "\n\n" +
                                   std::filesystem::path(offer.file).parent_path().string());
        break;
    case InUse:
        content = Localisation::Localise(kInUse);
        break;
    case Newer:
        content = Localisation::Localise(kNewer);
        break;
    case DiskFull:
        content = Localisation::Localise(kDiskFull);
        break;
    case Inaccessible:
        content = Localisation::Localise(kInaccessible) + "\n\n" + offer.file;
        break;
    }
    // Without a backup, leaving is the one choice; the text says how to go on from there.
    Setup(Icon::DeviceWarning, Localisation::Localise(kTitle), content, hasBackup ? offer.onRestore : offer.onQuit,
          offer.onQuit, true, false, hasBackup);
    // Has to be asked for besides Setup, which has just put the default labels back. The cancel
    // label comes first: with a backup the pair is quit and restore, without one both say quit and
    // the cancel button is hidden.
    SetupButtonLabels(Localisation::Localise(kQuit), Localisation::Localise(hasBackup ? kRestore : kQuit));
    Show();
}

void UIConfirmDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    confirmButton.OnClick(lifetime, [this] { OnConfirmButton(); });
}

void UIConfirmDialogBox::Setup(Icon inIcon, const std::string& inTitleText, const std::string& inContentText,
                               Action inConfirmCallback, Action inCancelCallback, bool showActionButtons,
                               bool /*supportOptions*/, bool inShowCancelButton)
{
    titleText.SetText(inTitleText);
    contentText.SetText(inContentText);
    // An empty string hides its container as well, so a use may leave out the title or the text.
    titleTextContainer.SetActive(!inTitleText.empty());
    contentTextContainer.SetActive(!inContentText.empty());

    OnConfirmClicked = std::move(inConfirmCallback);
    OnCancelClicked = std::move(inCancelCallback);
    closeButtons.SetActive(inShowCancelButton);

    // A use that names no labels must not show the last one's.
    cancelText.SetTextFromID(kCancelText.ToString());
    continueText.SetTextFromID(kContinueText.ToString());

    // Switched off first, so that the icon of the use before does not stay on beside the one
    // picked by its index.
    iconContainer.SetActive(false);
    if (inIcon != Icon::None)
        iconContainer.SetActive(true, static_cast<int>(inIcon));
    iconParentContainer.SetActive(inIcon != Icon::None);
    // Only a purchase shows what is bought.
    kitPreview.SetActive(false);
    badgePreview.SetActive(false);

    actionButtons.SetActive(showActionButtons);
}

void UIConfirmDialogBox::Setup(Icon inIcon, const std::string& inTitleText, const std::string& inContentText,
                               Action inConfirmCallback, const model::TeamKitDatabaseEntry* inKitEntry,
                               const model::TeamEmblemDatabaseEntry* inBadgeEntry)
{
    // Has to come first, because it hides both previews and resets the rest. It is given no cancel
    // action, so the close button only hides the dialog.
    Setup(inIcon, inTitleText, inContentText, std::move(inConfirmCallback));
    if (inKitEntry)
        kitImages.SetSprite(presentation::Art::Kit(*inKitEntry));
    if (inBadgeEntry)
        badgeImages.SetSprite(presentation::Art::Emblem(*inBadgeEntry));
    // A null entry leaves its preview hidden. The image keeps its earlier sprite, which is then
    // not seen.
    kitPreview.SetActive(inKitEntry != nullptr);
    badgePreview.SetActive(inBadgeEntry != nullptr);
}

void UIConfirmDialogBox::SetupButtonLabels(const std::string& inCancelText, const std::string& inContinueText)
{
    // Drops a write that is still waiting, so that only the newest labels land when two calls fall
    // in one frame.
    mLabelWriting.StopAll();
    mLabelWriting.Start(WriteButtonLabels(inCancelText, inContinueText));
}

// Takes its texts by value. The routine resumes after its caller has returned, when references to
// the caller's strings could be dangling.
Routine UIConfirmDialogBox::WriteButtonLabels(std::string inCancelText, std::string inContinueText)
{
    co_await EndOfFrame();
    cancelText.SetText(inCancelText);
    continueText.SetText(inContinueText);
}

void UIConfirmDialogBox::OnConfirmButton()
{
    // Hides before the action runs. The other way round, an action that shows the dialog again for
    // a next question would see it closed at once.
    if (HideOnConfirm)
        Hide();
    // A copy: the action may set the dialog up again for what follows.
    if (const Action confirm = OnConfirmClicked)
        confirm();
}

void UIConfirmDialogBox::OnCloseButton()
{
    Hide();
    // Copied for the same reason as the confirm action. Without an action, closing is all that
    // happens.
    if (const Action cancel = OnCancelClicked)
        cancel();
}

void UIConfirmDialogBox::Hide()
{
    UIDialogBox::Hide();
    // Staying open on confirm holds for one showing, so the next use does not inherit it. A caller
    // that wants it has to set it again each time.
    HideOnConfirm = true;
}

void UIConfirmDialogBox::ShowConfirmChanges(Action _on_confirm, Action _on_cancel, std::string_view _title_id,
                                            std::string_view _desc_id, std::string_view _confirm_id,
                                            std::string_view _cancel_id, bool _hide_on_confirm)
{
    UIConfirmDialogBox& dialog = GetDialog<UIConfirmDialogBox>();
    dialog.HideOnConfirm = _hide_on_confirm;
    // Asked for before Setup, yet these labels stay: Setup writes the defaults at once, while
    // these wait for the end of the frame.
    dialog.SetupButtonLabels(LocaliseOr(_cancel_id, kChangesCancel), LocaliseOr(_confirm_id, kChangesConfirm));
    dialog.Setup(Icon::SquadWarning, LocaliseOr(_title_id, kChangesTitle), LocaliseOr(_desc_id, kChangesText),
                 std::move(_on_confirm), std::move(_on_cancel));
    dialog.Show();
}

}
