#pragma once

#include "model/databases/club/TeamKitDatabase.h"
#include "ui/framework/navigation/UIFinancesButton.h"
#include "ui/widgets/UIKitMakerWidget.h"
#include "ui/widgets/UITeamData.h"

namespace ui
{

/// One kit in a list of them: its number, a padlock with a price while it is locked, a mark while it is new and a tag
/// when the club already wears it. Picking it redraws the screen's kit preview.
class UIKitSelectionEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    NESTED_ENUM(Tag, Home, Away, None);

    /// Turning the toggle on here picks the kit at once, into the previews given. With `onStart` the
    /// kit is drawn only once the entry is next shown.
    void Setup(const model::TeamKitDatabaseEntry& inDataEntry, bool isSelected, bool onStart,
               UIKitMakerWidget* inKitWidgetToUpdate, UITeamEmblemWidget* inEmblemWidgetToUpdate, Tag inTag);
    void UpdateNewContainer() const;
    void UpdateVisibility(scene::Rect visible) const;
    /// The visible body, which the screen hides until its visibility pass.
    void SetBodyActive(bool isActive) const { innerContainer.SetActive(isActive); }
    void OnPurchaseButton();
    void ConfirmPurchase();

    bool IsSelected() const { return mIsSelected; }
    int KitID() const { return mKitID; }
    bool isLocked() const { return mIsLocked; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChanged(bool isOn);
    void SetupPurchase(const model::TeamKitDatabaseEntry& kit);

    scene::One<UIKitMakerWidget> kitWidget{this, "kitWidget"};
    scene::Toggle selectionToggle{this, "selectionToggle"};
    scene::Label kitIDLabel{this, "kitIDLabel"};
    scene::Node lockedContainer{this, "lockedContainer"};
    scene::Node newContainer{this, "newContainer"};
    scene::Node innerContainer{this, "innerContainer"};
    scene::Node tagContainer{this, "tagContainer"};
    scene::Label tagText{this, "tagText"};
    scene::One<UIFinancesButton> purchaseButton{this, "purchaseButton"};

    /// Null while the entry is hidden, so that only shown kits hold their art.
    const model::TeamKitDatabaseEntry* mEntry = nullptr;
    int mKitID = -1;
    bool mIsSelected = false;
    bool mIsLocked = false;
    UIKitMakerWidget* kitWidgetToUpdate = nullptr;
    UITeamEmblemWidget* emblemWidgetToUpdate = nullptr;
};

/// Swatches for a kit's four colours. Each choice goes to the callback of the colour being edited.
class UIColourPalette : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using Tint = scene::Tint;
    using OnColour = std::function<void(Tint)>;

    NESTED_ENUM(ColorModes, Primary, Secondary, Tertiary, Text, Count);

    void Select(ColorModes mode, Tint colour);
    /// Opaque black without swatches.
    Tint Select(ColorModes mode, int index);
    /// A random swatch for every colour, each then told to its callback.
    void Randomise();
    /// White when none is on.
    Tint GetSelectedSwatch() const;

    ColorModes currentMode = ColorModes::Primary;
    OnColour onPrimaryChange, onSecondaryChange, onTertiaryChange, onTextChange;
    std::vector<Tint> selectedColors;

private:
    void OnCreate() override;
    void OnColorModeToggle(bool isOn);
    void OnToggle(bool isOn);
    const OnColour& CallbackOf(ColorModes mode) const;

    scene::Template swatchTemplate{this, "swatchTemplate"};
    scene::Node swatchParent{this, "swatches"};
    scene::Many<scene::Toggle> colorModeToggles{this, "colorModeToggles"};
    scene::Label colorTitle{this, "colorTitle"};
    std::vector<scene::Toggle> mSwatches;
    std::vector<Tint> mSwatchColours;
};

}
