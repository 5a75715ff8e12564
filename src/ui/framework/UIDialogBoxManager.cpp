/*
 * Builds dialogs on demand and finds them again by class name or by request type. GetDialog
 * searches the dialogs made so far and otherwise goes through Load, which lists the new one,
 * starts it and restores the drawing order. Showing, closing and counting work on that one list,
 * where IsShown of each dialog decides which are open.
 */
#include "ui/framework/UIDialogBoxManager.h"

#include "foundation/util/Debug.h"
#include "platform/scene/Window.h"

#include <algorithm>

namespace ui
{

UIDialogBox* UIDialogBoxManager::GetDialog(std::string_view className)
{
    if (UIDialogBox* held = GetDialogCached(className))
        return held;
    if (const auto entry = mCatalogue.dialogs.find(className); entry != mCatalogue.dialogs.end())
        return &Load(entry->second);
    Debug::LogErrorFormat("Asset for {} failed to load.", className);
    return nullptr;
}

UIDialogBox* UIDialogBoxManager::GetDialogCached(std::string_view className) const
{
    for (UIDialogBox* dialog : mDialogBoxes)
        if (ClassName(typeid(*dialog)) == className)
            return dialog;
    return nullptr;
}

// Takes two lookups: the request's type gives a class name, and that class's entry gives the
// handler for the same type. The result is the handler's own answer.
bool UIDialogBoxManager::Show(const game::Request& request)
{
    const auto name = mCatalogue.dialogOfRequest.find(request.type());
    if (name == mCatalogue.dialogOfRequest.end())
        return false;
    UIDialogBox* dialog = GetDialog(name->second);
    return dialog && mCatalogue.dialogs.find(name->second)->second.handlers.at(request.type())(*dialog, request);
}

UIDialogBox* UIDialogBoxManager::ShownDialogTaking(std::type_index record) const
{
    const auto name = mCatalogue.dialogOfRequest.find(record);
    UIDialogBox* dialog = name == mCatalogue.dialogOfRequest.end() ? nullptr : GetDialogCached(name->second);
    return dialog && dialog->IsShown() ? dialog : nullptr;
}

UIDialogBox& UIDialogBoxManager::Load(const Catalogue::Entry<UIDialogBox>& entry)
{
    UIDialogBox& dialog = *entry.attach(scene::Window::instance().Load(entry.layout, parent, false));
    mDialogBoxes.push_back(&dialog);
    dialog.OnStart();
    SortDialogs();
    return dialog;
}

void UIDialogBoxManager::SortDialogs()
{
    // Ascending order, then each moved to the end in turn, leaves the highest index last. Indices
    // 5, 1, 5 become 1, 5, 5, with the two fives still in the order they had.
    std::ranges::stable_sort(mDialogBoxes, {}, &UIDialogBox::childIndex);
    for (const UIDialogBox* dialog : mDialogBoxes)
        dialog->node.SetAsLastSibling();
}

std::vector<UIDialogBox*> UIDialogBoxManager::ShownDialogs() const
{
    std::vector<UIDialogBox*> shown;
    std::ranges::copy_if(mDialogBoxes, std::back_inserter(shown), &UIDialogBox::IsShown);
    return shown;
}

void UIDialogBoxManager::CloseAll()
{
    // Walks a copy, because Hide can refresh the screen, and a dialog made during that would grow
    // mDialogBoxes.
    for (UIDialogBox* dialog : ShownDialogs())
        dialog->Hide();
}

bool UIDialogBoxManager::HideClosableDialogs()
{
    std::vector<UIDialogBox*> closable = ShownDialogs();
    std::erase_if(closable, std::not_fn(&UIDialogBox::ClosesOnBackKey));
    for (UIDialogBox* dialog : closable)
        dialog->Hide();
    // A dialog in its outro still counts as shown, so this gives true although Hide does nothing
    // more to it.
    return !closable.empty();
}

bool UIDialogBoxManager::IsShowingAnyDialog(bool inIgnoreLoadingDialog) const
{
    return std::ranges::any_of(mDialogBoxes, [&](const UIDialogBox* dialog) {
        return dialog->IsShown() && !(inIgnoreLoadingDialog && dialog->IsLoadingDialog());
    });
}

std::vector<std::string> UIDialogBoxManager::GetOpenDialogs() const
{
    std::vector<std::string> names;
    for (const UIDialogBox* dialog : ShownDialogs())
        names.push_back(ClassName(typeid(*dialog)));
    return names;
}

void UIDialogBoxManager::PrepareForReset()
{
    for (UIDialogBox* dialog : mDialogBoxes)
        dialog->StopAllRoutines();
}

}
