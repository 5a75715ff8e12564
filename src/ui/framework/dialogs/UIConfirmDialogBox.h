#pragma once

#include "game/ports/Dialogs.h"
#include "ui/framework/UIDialogBox.h"

#include <tuple>

namespace model
{
struct TeamKitDatabaseEntry;
struct TeamEmblemDatabaseEntry;
}

namespace ui
{

/// The one confirmation that every screen shares: an icon, a title, a text and two buttons. Each use replaces the
/// texts, icon and actions of the one before, and `Setup` puts the buttons' own labels back.
class UIConfirmDialogBox : public UIDialogBox
{
public:
    using Icon = game::ConfirmIcon;
    using Action = std::function<void()>;

    using Requests = std::tuple<client::Dialogs::AccountSwitchOffer, client::Dialogs::DamagedCareer>;

    using UIDialogBox::UIDialogBox;

    void OnStart() override;
    void Hide() override;
    /// With the device-warning icon, both buttons and the support options.
    void OnRequest(const client::Dialogs::AccountSwitchOffer& offer);
    /// With the backup to restore, or only the way out when there is none.
    void OnRequest(const client::Dialogs::DamagedCareer& offer);

    /// Does not show it. The support options are not offered.
    void Setup(Icon inIcon, const std::string& inTitleText, const std::string& inContentText, Action inConfirmCallback,
               Action inCancelCallback = {}, bool showActionButtons = true, bool supportOptions = false,
               bool inShowCancelButton = true);
    /// For buying a kit or a badge, which it shows. Either may be null.
    void Setup(Icon inIcon, const std::string& inTitleText, const std::string& inContentText, Action inConfirmCallback,
               const model::TeamKitDatabaseEntry* inKitEntry, const model::TeamEmblemDatabaseEntry* inBadgeEntry);
    /// Written at the end of the frame, so after a `Setup` in the same frame.
    void SetupButtonLabels(const std::string& inCancelText, const std::string& inContinueText);
    void ShowBackground() { background.SetActive(true); }

    /// The question whether to leave without saving. An empty id takes the usual text.
    static void ShowConfirmChanges(Action _on_confirm, Action _on_cancel, std::string_view _title_id = {},
                                   std::string_view _desc_id = {}, std::string_view _confirm_id = {},
                                   std::string_view _cancel_id = {}, bool _hide_on_confirm = true);

    Action OnConfirmClicked;
    /// Run by the close buttons, not by the back key.
    Action OnCancelClicked;
    /// Back to true at every hide.
    bool HideOnConfirm = true;

protected:
    void OnCloseButton() override;

private:
    void OnConfirmButton();
    Routine WriteButtonLabels(std::string inCancelText, std::string inContinueText);

    scene::Button confirmButton{this, "confirmButton"};
    scene::Node actionButtons{this, "actionButtons"};
    scene::Label titleText{this, "titleText"};
    scene::Label contentText{this, "contentText"};
    scene::Label cancelText{this, "cancelText"};
    scene::Label continueText{this, "continueText"};
    // The title hides itself.
    scene::Node titleTextContainer{this, "titleText"};
    scene::Node contentTextContainer{this, "contentTextContainer"};
    scene::Node iconContainer{this, "icon"};
    scene::Node iconParentContainer{this, "iconParentContainer"};
    scene::Node background{this, "background"};
    scene::Image kitImages{this, "kitImage"};
    scene::Image badgeImages{this, "badgeImage"};
    scene::Node kitPreview{this, "kitPreview"};
    scene::Node badgePreview{this, "badgePreview"};
    RoutineOwner mLabelWriting;
};

}
