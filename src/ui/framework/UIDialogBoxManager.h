#pragma once

#include "ui/framework/Catalogue.h"

namespace ui
{

/// Makes each dialog on its first use, keeps it until the game reloads, and keeps them in their order.
class UIDialogBoxManager
{
public:
    UIDialogBoxManager(scene::Node parent, const Catalogue& catalogue) : parent(parent), mCatalogue(catalogue) {}

    /// The first that is a `T`, or else a new one. Throws `scene::LayoutError` for a class without a layout.
    template <class T>
    T& GetDialog()
    {
        T* held = GetDialogCached<T>();
        return held ? *held : static_cast<T&>(Load(Catalogue::EntryOf<UIDialogBox, T>()));
    }

    /// The dialog of exactly this class. Null, with an error in the log, when there is no such class.
    UIDialogBox* GetDialog(std::string_view className);

    /// Shows the dialog that takes requests of the type of this one, with it. False when there is none.
    bool Show(const game::Request& request);
    /// The dialog that takes requests of the type, when it has been made and is shown; otherwise null.
    UIDialogBox* ShownDialogTaking(std::type_index record) const;

    /// Whether the game has a dialog of exactly this class.
    bool HasDialog(std::string_view className) const { return mCatalogue.dialogs.contains(className); }

    /// Never makes one.
    UIDialogBox* GetDialogCached(std::string_view className) const;
    template <class T>
    T* GetDialogCached() const
    {
        for (UIDialogBox* dialog : mDialogBoxes)
            if (T* match = dynamic_cast<T*>(dialog))
                return match;
        return nullptr;
    }

    void CloseAll();
    /// For the back key. False when there was none that it closes.
    bool HideClosableDialogs();
    bool IsShowingAnyDialog(bool inIgnoreLoadingDialog = false) const;
    /// By their classes' names, lowest first.
    std::vector<std::string> GetOpenDialogs() const;
    void PrepareForReset();

private:
    UIDialogBox& Load(const Catalogue::Entry<UIDialogBox>& entry);
    void SortDialogs();
    std::vector<UIDialogBox*> ShownDialogs() const;

    const scene::Node parent;
    const Catalogue& mCatalogue;
    std::vector<UIDialogBox*> mDialogBoxes;
};

}
