/*
 * Draws a fielding layout as dots on a round ground and turns taps and drags into picks and moves.
 * Places are kept as fractions of the boundary circle and become canvas points when a dot is put
 * down, so the circle has to be measured once the layout is settled. A dot handles its own pointer
 * input and reports to the pitch. The pitch keeps the list of places, the one selection and the
 * zones, and tells its host through the two callbacks given to Setup.
 */
#include "ui/widgets/UIFieldingSetupPitch.h"

#include "model/cards/Cricketer.h"

#include <cmath>

namespace ui
{

using model::FieldData;
using model::FieldingZone;
using scene::Point;

// The circle

Circle Circle::Of(const scene::Node& element)
{
    const scene::Rect rect = element.canvasRect();
    // Half the shorter side, so that the circle fits a rectangle that is not square: 400 by 300
    // gives a radius of 150.
    return {rect.center(), std::min(rect.width, rect.height) / 2};
}

bool Circle::Contains(Point point) const
{
    return std::hypot(point.x - centre.x, point.y - centre.y) <= radius;
}

// Pulls an outside point in along the line to the centre. With centre (100, 100) and radius 50,
// the point (180, 160) is 100 away, so the scale is 0.5 and the result is (140, 130).
Point Circle::ClosestPoint(Point point) const
{
    const float distance = std::hypot(point.x - centre.x, point.y - centre.y);
    if (distance <= radius || distance == 0)
        return point;
    const float scale = radius / distance;
    return {centre.x + (point.x - centre.x) * scale, centre.y + (point.y - centre.y) * scale};
}

// With centre x 300 and radius 200, an nx of 0.75 gives 300 + 0.25 * 2 * 200 = 400. The y term is
// subtracted because canvas y grows down the screen.
Point Circle::FromNormalized(float nx, float ny) const
{
    return {centre.x + (nx - 0.5f) * 2 * radius, centre.y - (ny - 0.5f) * 2 * radius};
}

Point Circle::ToNormalized(Point point) const
{
    // A circle without size would divide by zero below, so its points all count as the centre.
    if (radius <= 0)
        return {0.5f, 0.5f};
    return {((point.x - centre.x) / radius + 1) / 2, ((centre.y - point.y) / radius + 1) / 2};
}

// The boundary

void UIFieldingSetupBoundary::OnCreate()
{
    area.OnTap(lifetime, [this](Point point) { OnPointerClick(point); });
}

void UIFieldingSetupBoundary::OnPointerClick(Point point) const
{
    // The circle is measured at each tap, so a ground that has been resized is tested at its
    // present size.
    if (OnClick && Collider().Contains(point))
        OnClick(point);
}

// A dot

void UIFieldingSetupDot::OnCreate()
{
    area.OnTap(lifetime, [this](Point) { OnPointerClick(); });
    area.OnBeginDrag(lifetime, [this](Point) { OnBeginDrag(); });
    area.OnDrag(lifetime, [this](Point point) { OnDrag(point); });
    area.OnEndDrag(lifetime, [this](Point point) { OnEndDrag(point); });
}

void UIFieldingSetupDot::Setup(const UIFieldingSetupBoundary* boundary, OnInteraction onInteract)
{
    if (boundary)
        boundaryCollider = boundary->Collider();
    OnInteract = std::move(onInteract);
}

void UIFieldingSetupDot::SetData(const model::FieldData& slot, const UIFieldingSetupBoundary* boundary)
{
    mFieldData = slot;
    // The boundary is measured again each time, so that a pitch that has been resized places its dots anew.
    if (boundary)
        boundaryCollider = boundary->Collider();
    position.SetText(std::to_string(slot.index + 1));
    // Until a fielder is placed here, nobody is out of position.
    outOfPosition.SetActive(false);
    // This ends in SetPosition, which writes x and y back from the canvas point, so the dot's copy
    // can differ from the slot by rounding.
    SetLocalPosition(slot.x, slot.y);
    SetFieldingZone(slot.zone);
}

void UIFieldingSetupDot::PlaceAgain(const UIFieldingSetupBoundary* boundary)
{
    if (boundary)
        boundaryCollider = boundary->Collider();
    // SetPosition ends in State::Normal, so without this a selected dot would lose its mark when
    // the window is resized.
    const State kept = mState;
    SetLocalPosition(mFieldData.x, mFieldData.y);
    SetState(kept);
}

void UIFieldingSetupDot::SetLocalPosition(float nx, float ny)
{
    // With no boundary measured, the numbers are taken as a canvas point as they are.
    SetPosition(boundaryCollider ? boundaryCollider->FromNormalized(nx, ny) : Point{nx, ny});
}

void UIFieldingSetupDot::SetPosition(Point point)
{
    if (boundaryCollider)
        point = boundaryCollider->ClosestPoint(point);
    mPoint = point;
    Place(point);
    if (boundaryCollider)
    {
        const Point normalized = boundaryCollider->ToNormalized(point);
        // Rounding can carry a point on the boundary just past 0 or 1, and the stored place must
        // stay within them.
        mFieldData.x = std::clamp(normalized.x, 0.f, 1.f);
        mFieldData.y = std::clamp(normalized.y, 0.f, 1.f);
    }
    SetState(State::Normal);
}

void UIFieldingSetupDot::Place(Point point) const
{
    const scene::Node parent = node.parent();
    const scene::Rect own = node.rect();
    // The node is positioned by its corner in the parent's space, so the canvas point is converted
    // first and half the dot's size is taken off.
    const Point local = parent ? parent.FromCanvas(point) : point;
    node.SetPosition({local.x - own.width / 2, local.y - own.height / 2});
}

void UIFieldingSetupDot::SetFieldingZone(FieldingZone zone)
{
    mZone = zone;
    mFieldData.zone = zone;
    node.Set("zone", ToIndex(zone));
}

void UIFieldingSetupDot::SetPlayerFieldingZone(FieldingZone playerZone)
{
    // Out of position means that the place's zone comes before the fielder's own. A fielder of
    // zone value 1 in a place of value 0 is marked; the other way round is not.
    outOfPosition.SetActive(mZone < playerZone);
}

void UIFieldingSetupDot::SetState(State state)
{
    mState = state;
    node.Set("selected", state == State::Selected);
}

void UIFieldingSetupDot::OnPointerClick()
{
    if (mEnableEvents && OnInteract)
        OnInteract(mFieldData.index, InteractionType::PointerClick);
}

void UIFieldingSetupDot::OnBeginDrag()
{
    if (!mEnableEvents || !mEnableDrag)
        return;
    // Set when a drag is allowed to start, so OnDrag and OnEndDrag ignore a gesture that began
    // while dragging was off.
    mIsDragging = true;
    node.Set("dragging", true);
    if (OnInteract)
        OnInteract(mFieldData.index, InteractionType::BeginDrag);
}

void UIFieldingSetupDot::OnDrag(Point point)
{
    if (!mEnableEvents || !mEnableDrag || !mIsDragging)
        return;
    // While the drag lasts, the element and mPoint follow the pointer; the stored place keeps its
    // old x and y until OnEndDrag.
    mPoint = boundaryCollider ? boundaryCollider->ClosestPoint(point) : point;
    Place(mPoint);
}

void UIFieldingSetupDot::OnEndDrag(Point point)
{
    if (!mEnableEvents || !mEnableDrag || !mIsDragging)
        return;
    mIsDragging = false;
    // Has to come before the report: on EndDrag the pitch reads the Slot() of its dots, and would
    // otherwise collect the place from before the drag.
    SetPosition(point);
    node.Set("dragging", false);
    if (OnInteract)
        OnInteract(mFieldData.index, InteractionType::EndDrag);
}

// The pitch

void UIFieldingSetupPitch::OnCreate()
{
    // The element's own settings replace the defaults. Setup passes enableDrag on to the dots, so
    // it has to be read before Setup runs.
    if (node.Has("enableDrag"))
        enableDrag = node.GetBool("enableDrag");
    if (node.Has("enableClickToPosition"))
        enableClickToPosition = node.GetBool("enableClickToPosition");
    background.OnTap(lifetime, [this](Point) { OnPointerClick(); });
    // A ground that changes size, with the window, keeps its dots where they stand on it.
    for (const char* measure : {"width", "height", "x", "y"})
        fieldingBoundary.node.On(measure, lifetime, [this] { PlaceDotsAgain(); });
}

void UIFieldingSetupPitch::PlaceDotsAgain() const
{
    // Until places are loaded the dots have nothing to go back to.
    if (mFieldData.empty())
        return;
    for (UIFieldingSetupDot* dot : fieldingDots)
        dot->PlaceAgain(fieldingBoundary.get());
}

void UIFieldingSetupPitch::Setup(std::function<void()> onPitchChanged, std::function<void(int)> onDotSelected)
{
    OnPitchChanged = std::move(onPitchChanged);
    OnDotSelected = std::move(onDotSelected);
    if (fieldingBoundary)
        fieldingBoundary->Setup([this](Point point) { OnFieldClicked(point); });
    for (UIFieldingSetupDot* dot : fieldingDots)
    {
        dot->Setup(fieldingBoundary.get(),
                   [this](int index, UIFieldingSetupDot::InteractionType type) { OnInteraction(index, type); });
        dot->EnableDragging(enableDrag);
    }
}

void UIFieldingSetupPitch::LoadFieldData(const model::FieldingSetupDatabaseEntry& loadout)
{
    mLoadout = loadout;
    LoadFieldData(loadout.fieldData);
}

void UIFieldingSetupPitch::LoadFieldData(std::vector<FieldData> slots)
{
    // Replaced before the callback runs, because the host reads the places back through GetSlot.
    // The list keeps the numbers as given, without the dots' rounding.
    mFieldData = std::move(slots);
    // SetData measures the boundary, so a pending layout has to be settled first.
    node.ForceLayout();
    for (int k = 0; k < fieldingDots.size() && k < static_cast<int>(mFieldData.size()); ++k)
        fieldingDots[k]->SetData(mFieldData[k], fieldingBoundary.get());
    if (OnPitchChanged)
        OnPitchChanged();
}

const FieldData* UIFieldingSetupPitch::GetSlot(int index) const
{
    // The pointer goes into mFieldData, so it must not be kept past the next load.
    const auto found = std::ranges::find(mFieldData, index, &FieldData::index);
    return found == mFieldData.end() ? nullptr : &*found;
}

UIFieldingSetupDot* UIFieldingSetupPitch::DotOf(int index) const
{
    for (UIFieldingSetupDot* dot : fieldingDots)
        if (dot->Index() == index)
            return dot;
    return nullptr;
}

// Marks the dot without telling the host, and -1 clears the mark. The host calls this from inside
// its own OnDotSelected, where SetSelection would report back to it again.
void UIFieldingSetupPitch::SelectDot(int index)
{
    mSelectedID = index;
    mSelecting = index >= 0;
    for (UIFieldingSetupDot* dot : fieldingDots)
        dot->OnSelectDot(index);
}

void UIFieldingSetupPitch::SetSelection(int index)
{
    SelectDot(index);
    if (OnDotSelected)
        OnDotSelected(mSelectedID);
}

void UIFieldingSetupPitch::SetFieldingZone(int index)
{
    UIFieldingSetupDot* dot = DotOf(index);
    if (!dot)
        return;
    // The first ring that holds the dot gives the zone, so where rings lie inside one another the
    // smaller must come first: a dot inside rings 0 and 1 gets zone 0. A dot outside them all
    // keeps the zone it had.
    for (int zone = 0; zone < fieldingRings.size(); ++zone)
        if (Circle::Of(fieldingRings[zone]).Contains(dot->worldPosition()))
        {
            dot->SetFieldingZone(FieldingZone(zone));
            break;
        }
    // The pitch's own list follows the dot, so that what it hands on is what it shows.
    for (FieldData& slot : mFieldData)
        if (slot.index == index)
            slot = dot->Slot();
}

void UIFieldingSetupPitch::SetPlayerData(int index, const model::Cricketer& player)
{
    if (UIFieldingSetupDot* dot = DotOf(index))
        dot->SetPlayerFieldingZone(player.data().fieldingZone);
}

void UIFieldingSetupPitch::EnableEvents(bool value)
{
    // The pitch keeps the flag as well, because taps on the ground and the background do not pass
    // through a dot.
    mEnableEvents = value;
    for (UIFieldingSetupDot* dot : fieldingDots)
        dot->EnableEvents(value);
}

void UIFieldingSetupPitch::SetCanvasGroupsInteractable(bool value) const
{
    node.SetInteractable(value);
}

void UIFieldingSetupPitch::Swap(int outIndex, int inIndex)
{
    const auto out = std::ranges::find(mFieldData, outIndex, &FieldData::index);
    const auto in = std::ranges::find(mFieldData, inIndex, &FieldData::index);
    if (out == mFieldData.end() || in == mFieldData.end())
        return;
    std::vector<FieldData> slots = mFieldData;
    std::iter_swap(slots.begin() + (out - mFieldData.begin()), slots.begin() + (in - mFieldData.begin()));
    LoadFieldData(std::move(slots));
}

void UIFieldingSetupPitch::SetInitalZone()
{
    routines.After(NextFrame(), [this] {
        for (int i = 0; i < fieldingDots.size(); ++i)
            SetFieldingZone(i);
    });
}

void UIFieldingSetupPitch::OnInteraction(int index, UIFieldingSetupDot::InteractionType type)
{
    using Type = UIFieldingSetupDot::InteractionType;
    if (!mEnableEvents)
        return;
    switch (type)
    {
    case Type::PointerClick:
        if (!mSelecting)
            return SetSelection(index);
        // The second tap of a pair. Another dot is reported as the partner of the first, then the
        // selection is cleared, so the host hears index and then -1; a tap on the same dot gives
        // just the -1.
        if (index != mSelectedID && OnDotSelected)
            OnDotSelected(index);
        SetSelection(-1);
        return;
    case Type::BeginDrag:
        return SetSelection(index);
    case Type::EndDrag:
    {
        // The dragged dot has changed its own copy, so the pitch gathers its list anew from the
        // dots.
        std::vector<FieldData> slots;
        for (const UIFieldingSetupDot* dot : fieldingDots)
            slots.push_back(dot->Slot());
        LoadFieldData(std::move(slots));
        SetFieldingZone(index);
        // LoadFieldData has already reported once, but with the zone from before the drag. The
        // host groups fielders by zone, so it is told again.
        if (OnPitchChanged)
            OnPitchChanged();
        return SetSelection(-1);
    }
    }
}

void UIFieldingSetupPitch::OnFieldClicked(Point point)
{
    if (!mEnableEvents || !mSelecting)
        return;
    if (enableClickToPosition)
        if (UIFieldingSetupDot* dot = DotOf(mSelectedID))
        {
            dot->SetPosition(point);
            // Also copies the dot's new place into the pitch's list, even when the zone stays the
            // same.
            SetFieldingZone(mSelectedID);
        }
    SetSelection(-1);
}

void UIFieldingSetupPitch::OnPointerClick()
{
    if (mEnableEvents && mSelecting)
        SetSelection(-1);
}

}
