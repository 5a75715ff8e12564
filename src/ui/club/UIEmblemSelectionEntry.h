#pragma once

#include "model/databases/club/TeamEmblemDatabase.h"
#include "ui/widgets/UITeamData.h"

namespace ui
{

/// One emblem in a list of them, marked when it is locked or newly won. Picking it redraws the screen's badge
/// previews and tells the screen its id.
class UIEmblemSelectionEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using OnSelect = std::function<void(int emblemID)>;

    /// Turning the toggle on here picks the emblem at once. `isHome` and the kit id change nothing; either preview
    /// may be null.
    void Setup(const model::TeamEmblemDatabaseEntry& inDataEntry, bool isSelected, bool isHome, OnSelect onSelect,
               UITeamEmblemWidget* inEmblemWidgetToUpdate, UITeamEmblemWidget* inKitEmblemWidgetToUpdate,
               int inKitID = -1);
    void UpdateNewContainer() const;
    /// Shows the body only while a corner of it lies in the visible area.
    void UpdateVisibility(scene::Rect visible) const;
    void SetBodyActive(bool isActive) const { innerContainer.SetActive(isActive); }
    void UpdateColour(int /*inKitStyleID*/) {}

    bool IsSelected() const { return mIsSelected; }
    int EmblemID() const { return mEmblemID; }
    const scene::Toggle& toggle() const { return selectionToggle; }

private:
    void OnCreate() override;
    void OnValueChanged(bool isOn);

    scene::One<UITeamEmblemWidget> emblemWidget{this, "emblemWidget"};
    scene::Toggle selectionToggle{this, "selectionToggle"};
    scene::Label emblemIDLabel{this, "emblemIDLabel"};
    scene::Node lockedContainer{this, "lockedContainer"};
    scene::Node newContainer{this, "newContainer"};
    scene::Node innerContainer{this, "innerContainer"};

    const model::TeamEmblemDatabaseEntry* mEntry = nullptr;
    int mEmblemID = -1;
    bool mIsSelected = false;
    UITeamEmblemWidget* emblemWidgetToUpdate = nullptr;
    UITeamEmblemWidget* kitEmblemWidgetToUpdate = nullptr;
    OnSelect mOnSelect;
};

/// "No." and the id, as an item's number is written.
std::string ItemNumberText(int id);
/// Whether a corner of the body lies in the visible area, as a list's entries are shown.
bool IsAnyCornerVisible(const scene::Node& body, scene::Rect visible);

}
