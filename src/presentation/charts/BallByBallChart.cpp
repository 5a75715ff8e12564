/*
 * Computes what a chart of deliveries shows: its bars and separators, the bar to snap to and the
 * bar nearest a position. `LayOutRow` flattens the groups with `EventsOf`, takes the extremes over
 * all events and sizes the bars with `BarHeight`. Nothing is kept between calls, so changed data
 * needs a new layout.
 */
#include "presentation/charts/BallByBallChart.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace presentation::BallByBallChart
{

namespace
{

constexpr float kShortestBarOfUsable = 1.0f / 20;

}

// The pointers lead into `data`, so they hold good while it lives and its vectors are left
// unchanged.
std::vector<const DataEvent*> EventsOf(const Data& data)
{
    std::vector<const DataEvent*> events;
    for (const DataEventGroup& group : data.groups)
        for (const DataEvent& event : group.events)
            events.push_back(&event);
    return events;
}

float GetHighestValue(std::span<const DataEvent* const> events)
{
    float highest = -1;
    // The first value replaces the -1 rather than being compared with it, so values wholly below
    // -1 still give their true maximum.
    for (size_t i = 0; i < events.size(); ++i)
        highest = i == 0 ? events[i]->value : std::max(highest, events[i]->value);
    return highest;
}

float GetLowestValue(std::span<const DataEvent* const> events)
{
    float lowest = -1;
    for (size_t i = 0; i < events.size(); ++i)
        lowest = i == 0 ? events[i]->value : std::min(lowest, events[i]->value);
    return lowest;
}

float BarHeight(float value, float highest, float lowest, float usableHeight, const ChartOptions& options)
{
    // With values from 0 to 6 and a padding of 0.1 the top is 6.6, so in a usable height of 100 a
    // 6 stands about 91 high and a 0 gets the minimum of 5.
    const float top = highest + (highest - lowest) * options.valuePaddingTopPerc;
    // Every ball without a run gives a top of 0; such bars are all of the shortest height.
    const float share = top != 0 ? std::clamp(value / top, 0.0f, 1.0f) : 0;
    return std::max(usableHeight * share, usableHeight * kShortestBarOfUsable);
}

std::vector<RowItem> LayOutRow(const Data& data, const std::map<int, DataEventType>& types, float usableHeight,
                               const ChartOptions& options)
{
    const std::vector<const DataEvent*> events = EventsOf(data);
    // Taken once over all groups, so bars of different overs share one scale.
    const float highest = GetHighestValue(events), lowest = GetLowestValue(events);
    std::vector<RowItem> row;
    int eventIndex = 0;
    for (size_t g = 0; g < data.groups.size(); ++g)
    {
        if (g > 0)
            row.push_back({.isSpacer = true, .label = data.groups[g].header});
        for (const DataEvent& event : data.groups[g].events)
        {
            const DataEventType& type = types.at(event.typeID);
            // `eventIndex` counts bars alone. After a first group of two balls the separator has
            // place 2 in the row, and the next ball has place 3 but event index 2.
            row.push_back({.eventIndex = eventIndex++,
                           .label = event.header,
                           .barHeight = BarHeight(event.value, highest, lowest, usableHeight, options),
                           .colour = type.color,
                           .hoverColour = type.hoverColor});
        }
    }
    return row;
}

int InactiveSnapIndex(TrackingInactiveType mode, int eventCount)
{
    switch (mode)
    {
    case TrackingInactiveType::FirstBall:
        return 0;
    case TrackingInactiveType::LastBall:
        return std::max(eventCount - 1, 0);
    case TrackingInactiveType::MiddleBall:
        // An even count takes the earlier of the two middle balls: six give index 2.
        return eventCount < 3 ? 0 : (eventCount - 1) / 2;
    }
    return -1;
}

int ActiveSnapIndex(TrackingActiveType mode, int eventCount)
{
    switch (mode)
    {
    case TrackingActiveType::NoSnap:
        return -1;
    case TrackingActiveType::SnapFirstBall:
        return 0;
    case TrackingActiveType::SnapLastBall:
        return std::max(eventCount - 1, 0);
    }
    return -1;
}

int GetIndexByPositionX(std::span<const float> barCentres, float x)
{
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    int misses = 0;
    for (size_t i = 0; i < barCentres.size(); ++i)
    {
        const float distance = std::abs(x - barCentres[i]);
        // The strict comparison keeps the earlier of two equally near bars. For centres 10, 20,
        // 30, 40 and x 22 the distances are 12, 2, 8 and 18, so the walk stops at the fourth bar
        // and answers 1. Stopping early relies on the centres being in order along the row.
        if (distance < bestDistance)
        {
            best = static_cast<int>(i);
            bestDistance = distance;
            misses = 0;
        }
        else if (++misses > 1)
            break;
    }
    return best;
}

}
