#pragma once

#include "platform/scene/Sprite.h"
#include "presentation/charts/ChartOptions.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace presentation
{

/// A row of bars, one a delivery, grouped by over with a separator between the overs. The bar's height is the ball's
/// runs and its colour the kind of ball. This is the arithmetic of the row; the widget scrolls and tracks it.
namespace BallByBallChart
{

struct DataEvent
{
    int typeID = 0;
    /// Under the bar.
    std::string header;
    std::string text;
    std::string score;
    std::string position;
    float value = 1;
};

struct DataEventGroup
{
    std::vector<DataEvent> events;
    /// On the separator before the group.
    std::string header;
};

struct Data
{
    std::vector<DataEventGroup> groups;
    /// The side shown is batting now, so the chart follows new balls.
    bool trackingActive = false;
};

struct DataEventType
{
    int id = 0;
    std::string displayName;
    scene::Tint color{1, 1, 1, 1};
    scene::Tint hoverColor{0.5f, 0.5f, 0.5f, 1};
};

enum class TrackingActiveType
{
    NoSnap,
    SnapFirstBall,
    SnapLastBall,
};

enum class TrackingInactiveType
{
    FirstBall,
    MiddleBall,
    LastBall,
};

/// One place of the row: a bar or a separator.
struct RowItem
{
    bool isSpacer = false;
    /// Among all events, for a bar.
    int eventIndex = -1;
    std::string label;
    float barHeight = 0;
    scene::Tint colour;
    scene::Tint hoverColour;
};

/// All events of all groups, in order.
std::vector<const DataEvent*> EventsOf(const Data& data);
/// Largest and smallest value, -1 without events.
float GetHighestValue(std::span<const DataEvent* const> events);
float GetLowestValue(std::span<const DataEvent* const> events);

/// A bar never falls below a twentieth of the usable height, so that a dot ball still shows.
float BarHeight(float value, float highest, float lowest, float usableHeight, const ChartOptions& options);

/// The bars of group 0, a separator with group 1's header, its bars, and so on. Each type's colours come from the
/// registered types; an event of an unknown type throws `std::out_of_range`.
std::vector<RowItem> LayOutRow(const Data& data, const std::map<int, DataEventType>& types, float usableHeight,
                               const ChartOptions& options);

/// The bar to go to when new data arrives while the side shown is not batting, or -1 to stay.
int InactiveSnapIndex(TrackingInactiveType mode, int eventCount);
/// The bar to follow on a refresh while it is batting, or -1 to stay.
int ActiveSnapIndex(TrackingActiveType mode, int eventCount);

/// The bar whose centre is nearest x, walking the bars in order and stopping after two in a row that are not nearer;
/// -1 without bars.
int GetIndexByPositionX(std::span<const float> barCentres, float x);

}

}
