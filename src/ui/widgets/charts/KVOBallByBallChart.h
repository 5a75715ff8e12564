#pragma once

#include "presentation/charts/BallByBallChart.h"
#include "ui/widgets/charts/KVOChartBase.h"

#include <map>

namespace ui
{

class ScrollToBehaviourKVO;

/// One bar of the ball-by-ball row, with the text under it.
class UIBallByBallEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    const scene::Image graph{this, "graph"};
    const scene::Label label{this, "label"};
    const scene::Button tapArea{this, "tapArea"};
};

/// The separator before an over, with its number.
class UIBallByBallSpacer : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    const scene::Label label{this, "label"};
};

/// A row of bars, a delivery each and grouped by over, that scrolls sideways under a tracker in the middle. The bar
/// under the tracker is highlighted and its ball told in the detail labels. The row follows the latest ball while the
/// side shown bats, settles on the nearest bar when let go, jumps to a tapped bar, and leaves the player in control
/// for a while after any touch. It draws with pooled entries, not meshes.
class KVOBallByBallChart : public KVOChartBase
{
public:
    using KVOChartBase::KVOChartBase;
    using Data = presentation::BallByBallChart::Data;
    using DataEventType = presentation::BallByBallChart::DataEventType;
    using TrackingActiveType = presentation::BallByBallChart::TrackingActiveType;
    using TrackingInactiveType = presentation::BallByBallChart::TrackingInactiveType;

    void OnStart() override;
    void OnEnter() override;
    void OnUpdate() override;
    /// The data is the caller's and outlives the chart's use of it: the same object again is a refresh, another one
    /// is new data.
    void Draw(const std::shared_ptr<const Data>& data);
    void Redraw() override;

    void SnapToActiveEntry(bool force, bool animate);
    void TryScrollToIndex(int index, bool animate);
    int GetIndexByPositionX(float x) const;
    /// Of the bar under the tracker.
    int currentEventIndex() const { return mCurrentEventIndex; }
    int entryCount() const { return mEntryCount; }
    int spacerCount() const { return mSpacerCount; }
    const std::vector<UIBallByBallEntry*>& entries() const { return mEntries; }
    float viewCentre() const;

    std::vector<DataEventType> eventTypes;
    bool allowTouchEvents = true;
    TrackingActiveType trackingActive = TrackingActiveType::SnapLastBall;
    TrackingInactiveType trackingInactive = TrackingInactiveType::FirstBall;
    float paddingPercentageOfChartArea = 0.5f;
    float trackingStopTimeAfterAnyInput = 10;
    bool autoSnap = true;
    float autoSnapTimer = 0.001f;
    float autoSnapMinScrollRectVelocity = 0.01f;

    const scene::ScrollView scrollRect{this, "scrollRect"};
    const scene::Node grid{this, "grid"};
    const scene::Node handleContainer{this, "handleContainer"};
    const scene::Label handleLabel{this, "handleLabel"};
    const scene::Label trackerScoreLabel{this, "trackerScoreLabel"};
    const scene::Label trackerPositionLabel{this, "trackerPositionLabel"};
    const scene::Label eventHeaderLabel{this, "eventHeaderLabel"};
    const scene::Label eventHeaderPositionLabel{this, "eventHeaderPositionLabel"};
    const scene::Label eventTextLabel{this, "eventTextLabel"};

protected:
    void OnCreate() override;

private:
    void EnsureEntries(int count);
    void EnsureSpacers(int count);
    void SetCurrentEntry();
    void TryEnableHighlight(int index) const;
    void TryDisableHighlight(int index) const;
    void TryUpdateLabels(int index) const;
    void UpdateTracking(bool isTrackingActive, bool isNewData);
    void StartSnap(int index);
    void OnScrollComplete();
    void OnTap(int index);
    void OnAnyInput() { mTrackingCooldown = trackingStopTimeAfterAnyInput; }
    void ReadEventTypes();

    const scene::Template entryTemplate{this, "entryTemplate"};
    const scene::Template spacerTemplate{this, "spacerTemplate"};
    ScrollToBehaviourKVO* mScrollBehaviour = nullptr;

    std::shared_ptr<const Data> mData;
    std::map<int, DataEventType> mEventTypesCol;
    std::vector<const presentation::BallByBallChart::DataEvent*> mEvents;
    std::vector<presentation::BallByBallChart::RowItem> mRow;
    std::vector<UIBallByBallEntry*> mEntries;
    std::vector<UIBallByBallSpacer*> mSpacers;
    int mEntryCount = 0;
    int mSpacerCount = 0;
    int mCurrentEventIndex = -1;
    bool mAnimating = false;
    bool mDragging = false;
    float mAutoSnapTimer = 0;
    float mUpdateTimer = 0;
    float mAnimationCompleteTimer = 0;
    float mTrackingCooldown = 0;
    float mLastOffset = 0;
};

}
