/*
 * Draws an innings as a scrolling row of pooled bars and keeps one of them current under the
 * middle of the view. Draw lays the row out and may queue a scroll through UpdateTracking, and
 * from then on OnUpdate picks the current bar, refreshes its highlight and labels, and runs the
 * snap and tracking timers. Drags, taps, snapping and tracking meet in the shared state
 * mAnimating, mDragging and the timers, and the scrolls they cause go through TryScrollToIndex.
 * Entry i shows event i, so a pool index doubles as an event index.
 */
#include "ui/widgets/charts/KVOBallByBallChart.h"

#include "foundation/util/Debug.h"
#include "platform/core/FrameLoop.h"
#include "ui/controls/Scrolling.h"

#include <fmt/format.h>

namespace ui
{

namespace
{

// Smaller than an ordinary frame's time, so one update uses it up and the current bar is picked on
// the update after that.
constexpr float kFirstFrameSkip = 0.0001f;
/// The scroll's easing is given a tenth more time before the chart stops waiting for it.
constexpr float kAnimationGrace = 1.1f;

}

void KVOBallByBallChart::OnCreate()
{
    KVOChartBase::OnCreate();
    mScrollBehaviour = scene::Attach<ScrollToBehaviourKVO>(scrollRect);
    ReadEventTypes();
    scrollRect.OnStartDrag(lifetime, [this] {
        mDragging = true;
        // A snap timer of 0 means no snap is pending. Taking hold of the row cancels one, and
        // letting go arms it below.
        if (autoSnap)
            mAutoSnapTimer = 0;
        OnAnyInput();
    });
    scrollRect.OnMoved(lifetime, [this] {
        if (mDragging)
            OnAnyInput();
    });
    scrollRect.OnEndDrag(lifetime, [this] {
        mDragging = false;
        if (autoSnap)
            mAutoSnapTimer = autoSnapTimer;
        OnAnyInput();
    });
}

void KVOBallByBallChart::ReadEventTypes()
{
    for (const scene::Node& type : scene::Node(this, "eventTypes").Each())
        eventTypes.push_back({.id = type.GetInt("typeId"),
                              .displayName = type.GetString("displayName"),
                              .color = type.GetColor("color"),
                              .hoverColor = type.GetColor("hoverColor")});
}

void KVOBallByBallChart::OnStart()
{
    // The handle stays hidden until TryUpdateLabels has an event to show in it.
    handleContainer.SetActive(false);
}

void KVOBallByBallChart::OnEnter()
{
    if (mScrollBehaviour)
        mScrollBehaviour->OnEnter();
}

// Moves the scroll behaviour first, so the speed measured below includes this frame's scrolling.
// The timers follow, and the current bar is picked last.
void KVOBallByBallChart::OnUpdate()
{
    const float dt = FrameLoop::instance().frame().unscaledDeltaTime;
    if (mScrollBehaviour)
        mScrollBehaviour->OnUpdate();
    const float offset = scrollRect.offset().x;
    // A move of 2 units in 0.02 s is a speed of 100, far over the default limit of 0.01, so the
    // snap waits until the row has all but stopped. A frame of no length counts as standing still.
    const float speed = dt > 0 ? std::abs(offset - mLastOffset) / dt : 0;
    mLastOffset = offset;
    mTrackingCooldown = std::max(mTrackingCooldown - dt, 0.0f);
    // Ends the animating state by time if the scroll's completion callback has not done so, since
    // snapping and tracking both wait for that flag.
    if (mAnimationCompleteTimer > 0)
    {
        mAnimationCompleteTimer = std::max(mAnimationCompleteTimer - dt, 0.0f);
        if (mAnimationCompleteTimer == 0)
            mAnimating = false;
    }
    if (autoSnap && !mAnimating && !mDragging && mAutoSnapTimer > 0 && speed <= autoSnapMinScrollRectVelocity)
    {
        mAutoSnapTimer -= dt;
        if (mAutoSnapTimer <= 0)
            SnapToActiveEntry(false, true);
    }
    if (mUpdateTimer > 0)
        mUpdateTimer -= dt;
    else
        SetCurrentEntry();
}

// The order matters: mData is stored first because mEvents points to events read from it, and the
// pools are grown before the row loop indexes them.
void KVOBallByBallChart::Draw(const std::shared_ptr<const Data>& data)
{
    const bool isNewData = data != mData;
    mData = data;
    mUpdateTimer = kFirstFrameSkip;
    // Another object starts afresh, so a drag, a running scroll or a cooldown from the old data
    // can't hold back the first snap in UpdateTracking.
    if (isNewData)
    {
        mTrackingCooldown = 0;
        mAutoSnapTimer = 0;
        mAnimating = false;
        mDragging = false;
        scrollRect.SetOffset(scrollRect.offset());
    }
    mEventTypesCol.clear();
    for (const DataEventType& type : eventTypes)
        mEventTypesCol[type.id] = type;
    mEvents = mData ? presentation::BallByBallChart::EventsOf(*mData) : decltype(mEvents)();

    const presentation::ChartArea size = area();
    // Space at both ends lets the first and last bars reach the middle. At the default half, an
    // area 601 wide gets 300 on each side.
    const float padding = std::trunc(size.width * paddingPercentageOfChartArea);
    grid.Set("leftPadding", padding);
    grid.Set("rightPadding", padding);

    const int groups = mData ? static_cast<int>(mData->groups.size()) : 0;
    EnsureEntries(static_cast<int>(mEvents.size()));
    // Three overs need two separators. Without the floor of 0, no overs would ask for -1, which as
    // a size_t is huge, and the old spacers would stay visible.
    EnsureSpacers(std::max(groups - 1, 0));
    const float usable = size.height - (grid.Has("labelHeight") ? grid.GetFloat("labelHeight") : 0);
    mRow = mData ? presentation::BallByBallChart::LayOutRow(*mData, mEventTypesCol, usable, options) : decltype(mRow)();
    int spacer = 0;
    // Bars and spacers come from separate pools but share the grid, so moving each to the end in
    // turn puts the siblings in row order.
    for (const presentation::BallByBallChart::RowItem& item : mRow)
    {
        if (item.isSpacer)
        {
            UIBallByBallSpacer& view = *mSpacers[spacer++];
            view.label.SetText(item.label);
            view.node.SetAsLastSibling();
            view.node.SetActive(true);
            continue;
        }
        UIBallByBallEntry& view = *mEntries[item.eventIndex];
        view.graph.Set("height", item.barHeight);
        view.graph.SetColor(item.colour);
        view.label.SetText(item.label);
        view.node.SetAsLastSibling();
        view.node.SetActive(true);
    }
    // Painting the bars has just wiped the highlight, so it goes back on until the next pick.
    TryEnableHighlight(mCurrentEventIndex);
    UpdateTracking(mData && mData->trackingActive, isNewData);
}

void KVOBallByBallChart::Redraw()
{
    // Passing the same object makes this a refresh, which keeps the drag state and the cooldown.
    if (mData && !mData->groups.empty())
        Draw(mData);
}

// The pool grows but does not shrink: after 300 balls, a row of 120 hides the other 180 entries
// for later use. Draw shows those in use.
void KVOBallByBallChart::EnsureEntries(int count)
{
    while (static_cast<int>(mEntries.size()) < count)
    {
        const int index = static_cast<int>(mEntries.size());
        const scene::Node copy = entryTemplate.Instantiate(grid);
        copy.Set("objectName", "Entry" + std::to_string(index));
        UIBallByBallEntry* entry = scene::Attach<UIBallByBallEntry>(copy);
        // The index captured here stays right because an entry keeps its place in the pool.
        entry->tapArea.OnClick(entry->lifetime, [this, index] { OnTap(index); });
        mEntries.push_back(entry);
    }
    for (size_t i = static_cast<size_t>(count); i < mEntries.size(); ++i)
        mEntries[i]->node.SetActive(false);
    mEntryCount = count;
}

void KVOBallByBallChart::EnsureSpacers(int count)
{
    while (static_cast<int>(mSpacers.size()) < count)
    {
        const scene::Node copy = spacerTemplate.Instantiate(grid);
        copy.Set("objectName", "Spacer" + std::to_string(mSpacers.size()));
        mSpacers.push_back(scene::Attach<UIBallByBallSpacer>(copy));
    }
    for (size_t i = static_cast<size_t>(count); i < mSpacers.size(); ++i)
        mSpacers[i]->node.SetActive(false);
    mSpacerCount = count;
}

float KVOBallByBallChart::viewCentre() const
{
    // The offset's sign is dropped, so an offset of -300 in a view 400 wide gives 500, measured
    // along the content as the entries' rectangles are.
    return std::abs(scrollRect.offset().x) + scrollRect.rect().width / 2;
}

int KVOBallByBallChart::GetIndexByPositionX(float x) const
{
    std::vector<float> centres;
    for (int i = 0; i < mEntryCount; ++i)
    {
        const scene::Rect rect = mEntries[i]->node.rect();
        centres.push_back(rect.x + rect.width / 2);
    }
    return presentation::BallByBallChart::GetIndexByPositionX(centres, x);
}

void KVOBallByBallChart::SetCurrentEntry()
{
    // The bars' rectangles are read next, so the layout has to be current.
    grid.ForceLayout();
    const int index = GetIndexByPositionX(viewCentre());
    const auto valid = [this](int i) { return i >= 0 && i < static_cast<int>(mEvents.size()); };
    // The row may have become shorter since the last pick, so the old index is checked against the
    // present events too.
    const int previous = valid(mCurrentEventIndex) ? mCurrentEventIndex : -1;
    const int current = valid(index) ? index : -1;
    TryEnableHighlight(current);
    if (previous != current)
    {
        TryDisableHighlight(previous);
        TryUpdateLabels(current);
    }
    mCurrentEventIndex = index;
}

void KVOBallByBallChart::TryEnableHighlight(int index) const
{
    // The event's type must be in mEventTypesCol, as at() throws for an unknown id. The same holds
    // when the highlight is taken off.
    if (index >= 0 && index < static_cast<int>(mEvents.size()) && index < mEntryCount)
        mEntries[index]->graph.SetColor(mEventTypesCol.at(mEvents[index]->typeID).hoverColor);
}

void KVOBallByBallChart::TryDisableHighlight(int index) const
{
    if (index >= 0 && index < static_cast<int>(mEvents.size()) && index < mEntryCount)
        mEntries[index]->graph.SetColor(mEventTypesCol.at(mEvents[index]->typeID).color);
}

void KVOBallByBallChart::TryUpdateLabels(int index) const
{
    // Without an event the handle is hidden and the labels keep their last text.
    const bool hasEvent = index >= 0 && index < static_cast<int>(mEvents.size());
    handleContainer.SetActive(hasEvent);
    if (!hasEvent)
        return;
    const presentation::BallByBallChart::DataEvent& event = *mEvents[index];
    handleLabel.SetText(event.position);
    // The text sheet has no caption for the tracker's position yet, so it shows the bare position, as the handle does.
    trackerPositionLabel.SetText(event.position);
    eventHeaderPositionLabel.SetText(event.position);
    trackerScoreLabel.SetText(event.score);
    eventHeaderLabel.SetText(event.header);
    eventTextLabel.SetText(event.text);
}

void KVOBallByBallChart::TryScrollToIndex(int index, bool animate)
{
    if (index < 0 || index >= mEntryCount || !mScrollBehaviour)
        return;
    Debug::Log("TryScrollToIndex -> " + std::to_string(index));
    mAnimating = true;
    if (autoSnap)
        mAutoSnapTimer = 0;
    // With a delay of 0.1 s and a scroll time of 0.5 s, the wait is 0.1 + 0.55 = 0.65 s.
    mAnimationCompleteTimer = mScrollBehaviour->scrollDelay + mScrollBehaviour->scrollTime * kAnimationGrace;
    mScrollBehaviour->SetScrollTarget(mEntries[index]->node, ScrollToBehaviourKVO::Mode::Horizontal, !animate,
                                      [this] { OnScrollComplete(); });
}

void KVOBallByBallChart::OnScrollComplete()
{
    // The flag is held for one more frame and a snap armed meanwhile is dropped, so the end of a
    // scroll does not set off another.
    routines.After(NextFrame(), [this] {
        if (autoSnap)
            mAutoSnapTimer = 0;
        mAnimating = false;
        Debug::Log("OnSnapCompleteEnd");
    });
}

void KVOBallByBallChart::SnapToActiveEntry(bool force, bool animate)
{
    int index = GetIndexByPositionX(viewCentre());
    // With force, a missing bar becomes the first one. Otherwise -1 goes through and
    // TryScrollToIndex ignores it, as it does index 0 in an empty row.
    if (force && index == -1)
        index = 0;
    Debug::Log(fmt::format("SnapToActiveEntry - {} - {}", index, viewCentre()));
    TryScrollToIndex(index, animate);
}

void KVOBallByBallChart::StartSnap(int index)
{
    // Waits a frame so that the row just built can be laid out. TryScrollToIndex checks the index
    // again then, in case another draw has shortened the row.
    routines.After(NextFrame(), [this, index] { TryScrollToIndex(index, false); });
}

// While tracking is active, every draw aims at the latest target unless a scroll is running or the
// player touched the chart recently. When it is inactive, only new data moves the row, so a
// refresh leaves the player's place alone.
void KVOBallByBallChart::UpdateTracking(bool isTrackingActive, bool isNewData)
{
    const int events = static_cast<int>(mEvents.size());
    int target = -1;
    if (isTrackingActive)
    {
        if (mAnimating || mTrackingCooldown > 0)
            return;
        target = presentation::BallByBallChart::ActiveSnapIndex(trackingActive, events);
    }
    else if (isNewData)
        target = presentation::BallByBallChart::InactiveSnapIndex(trackingInactive, events);
    if (target >= 0)
        StartSnap(target);
}

void KVOBallByBallChart::OnTap(int index)
{
    if (!allowTouchEvents || mDragging || mEntryCount == 0)
        return;
    // Starts the cooldown, or tracking could pull the row away from the tapped bar at the next
    // draw.
    OnAnyInput();
    Debug::Log(fmt::format("OnPointerClick -> {}", index));
    TryScrollToIndex(index, false);
}

}
