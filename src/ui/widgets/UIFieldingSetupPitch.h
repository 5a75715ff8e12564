#pragma once

#include "model/team/CricketerList.h"
#include "model/team/FieldingSetupDatabase.h"
#include "platform/scene/Elements.h"

#include <functional>

namespace ui
{

/// A circle on the canvas: the boundary of the ground, or a ring that bounds a fielding zone.
struct Circle
{
    scene::Point centre;
    float radius = 0;

    /// The circle inside the element's rectangle.
    static Circle Of(const scene::Node& element);
    bool Contains(scene::Point point) const;
    /// The point itself when it is inside.
    scene::Point ClosestPoint(scene::Point point) const;
    /// (0.5, 0.5) is the centre; 0 and 1 are a radius either way. y grows towards the striker, up the screen.
    scene::Point FromNormalized(float nx, float ny) const;
    scene::Point ToNormalized(scene::Point point) const;
};

/// The field inside the boundary, which reports a tap on it.
class UIFieldingSetupBoundary : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(std::function<void(scene::Point)> onClick) { OnClick = std::move(onClick); }
    Circle Collider() const { return Circle::Of(node); }
    /// A tap at a point of the canvas. Outside the circle it does nothing.
    void OnPointerClick(scene::Point point) const;

private:
    void OnCreate() override;

    scene::PointerArea area{this, "area"};
    std::function<void(scene::Point)> OnClick;
};

/// One fielding place on the pitch: its number, its zone's colour and a mark for a fielder who does not suit it. It
/// holds its own copy of the place, which a drag moves.
class UIFieldingSetupDot : public scene::Behaviour
{
public:
    enum class State
    {
        Normal,
        Selected,
    };

    enum class InteractionType
    {
        BeginDrag,
        EndDrag,
        PointerClick,
    };

    using OnInteraction = std::function<void(int index, InteractionType type)>;

    using Behaviour::Behaviour;

    void Setup(const UIFieldingSetupBoundary* boundary, OnInteraction onInteract);
    void SetData(const model::FieldData& slot, const UIFieldingSetupBoundary* boundary);
    void SetLocalPosition(float nx, float ny);
    /// Where its place now lies, after the boundary has moved or changed size.
    void PlaceAgain(const UIFieldingSetupBoundary* boundary);
    /// Keeps the dot inside the boundary, and writes where it stands into its place.
    void SetPosition(scene::Point point);
    void SetFieldingZone(model::FieldingZone zone);
    void SetPlayerFieldingZone(model::FieldingZone playerZone);
    void OnSelectDot(int index) { SetState(index == mFieldData.index ? State::Selected : State::Normal); }
    void SetState(State state);
    void EnableDragging(bool value) { mEnableDrag = value; }
    void EnableEvents(bool value) { mEnableEvents = value; }

    int Index() const { return mFieldData.index; }
    const model::FieldData& Slot() const { return mFieldData; }
    model::FieldingZone Zone() const { return mZone; }
    State state() const { return mState; }
    bool isOutOfPosition() const { return outOfPosition.activeSelf(); }
    /// On the canvas.
    scene::Point worldPosition() const { return mPoint; }

    // Pointer input, at points of the canvas.

    void OnPointerClick();
    void OnBeginDrag();
    void OnDrag(scene::Point point);
    void OnEndDrag(scene::Point point);

private:
    void OnCreate() override;
    /// Moves the element so that its centre is at the point.
    void Place(scene::Point point) const;

    scene::PointerArea area{this, "area"};
    scene::Label position{this, "position"};
    scene::Node outOfPosition{this, "outOfPosition"};

    std::optional<Circle> boundaryCollider;
    State mState = State::Normal;
    model::FieldData mFieldData;
    model::FieldingZone mZone = model::FieldingZone::A;
    scene::Point mPoint;
    bool mEnableDrag = false;
    bool mEnableEvents = true;
    bool mIsDragging = false;
    OnInteraction OnInteract;
};

/// A fielding layout drawn on the round ground, one dot a place. An interactive pitch turns taps and drags into picks
/// of places for its host; it works on copies of the layout's places and never changes the layout itself.
class UIFieldingSetupPitch : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(std::function<void()> onPitchChanged, std::function<void(int index)> onDotSelected);
    void LoadFieldData(const model::FieldingSetupDatabaseEntry& loadout);
    /// Needs a place for each dot.
    void LoadFieldData(std::vector<model::FieldData> slots);
    const std::vector<model::FieldData>& GetCurrentFieldData() const { return mFieldData; }
    /// Null for an unknown index.
    const model::FieldData* GetSlot(int index) const;

    void SelectDot(int index);
    void SetSelection(int index);
    void SetFieldingZone(int index);
    void SetPlayerData(int index, const model::Cricketer& player);
    void EnableEvents(bool value);
    void SetCanvasGroupsInteractable(bool value) const;
    void Swap(int outIndex, int inIndex);
    /// From the next frame, once the dots stand where they are drawn, every place takes the zone of the ring it lies
    /// in.
    void SetInitalZone();

    void OnInteraction(int index, UIFieldingSetupDot::InteractionType type);
    void OnFieldClicked(scene::Point point);
    void OnPointerClick();

    int selectedID() const { return mSelectedID; }
    std::vector<UIFieldingSetupDot*> dots() const { return {fieldingDots.begin(), fieldingDots.end()}; }
    /// Null for an unknown index.
    UIFieldingSetupDot* DotOf(int index) const;
    UIFieldingSetupBoundary* boundary() const { return fieldingBoundary.get(); }

private:
    void OnCreate() override;
    void PlaceDotsAgain() const;

    scene::Many<scene::Node> fieldingRings{this, "fieldingRing"};
    scene::Many<UIFieldingSetupDot> fieldingDots{this, "fieldingDot"};
    scene::One<UIFieldingSetupBoundary> fieldingBoundary{this, "fieldingBoundary"};
    scene::PointerArea background{this, "background"};

    bool enableDrag = true;
    bool enableClickToPosition = true;
    int mSelectedID = -1;
    bool mSelecting = false;
    std::optional<model::FieldingSetupDatabaseEntry> mLoadout;
    std::vector<model::FieldData> mFieldData;
    std::function<void()> OnPitchChanged;
    std::function<void(int)> OnDotSelected;
    bool mEnableEvents = true;
};

}
