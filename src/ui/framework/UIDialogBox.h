#pragma once

#include "ui/controls/Shell.h"

namespace ui
{

/// The state that a dialog's or popup's animator plays as it goes.
constexpr std::string_view c_anim_outro = "GenericPopupOutro";

/// The base of every dialog. There is one of each class, which `GetDialog` makes and every use sets up anew.
/// Its layout is a `DialogBox`, which says where it stands among the others and whether it hides the screen.
class UIDialogBox : public DialogRoot
{
public:
    using DialogRoot::DialogRoot;

    /// Once, when it has been made. An override calls the base's first.
    virtual void OnStart();
    /// Calls a hiding off that is still under way.
    virtual void Show();
    /// After the outro, if it has one.
    virtual void Hide();

    /// Also while its outro plays.
    bool IsShown() const { return node.activeInHierarchy(); }
    /// A dialog with a higher one is drawn above.
    int childIndex() const { return node.GetInt("childIndex"); }
    /// The loading dialog does not count where only dialogs for the player are asked about.
    virtual bool IsLoadingDialog() const { return false; }
    /// False for a dialog that must be answered, or that the game closes itself.
    virtual bool ClosesOnBackKey() const { return true; }

protected:
    /// The back key does not come here: it only hides.
    virtual void OnCloseButton() { Hide(); }

    scene::Button closeButtons{this, "closeButton"};
    scene::Animator animator{this, "animator"};

private:
    Routine PlayOutro();
    bool hideBackgroundOnShow() const { return node.GetBool("hideBackgroundOnShow"); }

    scene::Node explicitBackgroundOnShow{this, "explicitBackground"};
    RoutineHandle mHiding;
    /// Not `routines`, which a reload stops.
    RoutineOwner mOutro;
};

}
