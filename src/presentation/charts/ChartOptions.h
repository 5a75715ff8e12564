#pragma once

namespace presentation
{

/// A chart's settings, which its layout gives.
struct ChartOptions
{
    /// Fractions of the value range added above the highest value and below the lowest.
    float valuePaddingTopPerc = 0.1f;
    float valuePaddingBotPerc = 0;
    /// The value axis reaches down to 0 at least, as a count of runs does.
    bool valueAxisFromZero = false;
    /// Below 1 the axis labels are whole numbers.
    int valueDecimals = 0;
    int seriesDecimals = 0;
    float seriesPaddingLeftPerc = 0;
    float seriesPaddingRightPerc = 0;
    float lineWidth = 5;
    bool lineAddFill = false;
    /// Else the fill reaches down to the lowest value.
    bool lineFillToBottom = true;
    bool raycastTarget = false;
    /// Between the stacked markers above a line chart's point.
    float extraSpacing = 40;
    float extraInitialOffset = 0;
};

enum class ChartShape
{
    None,
    Square,
    RectangleBorders,
    Circle,
    Triangle,
    Diamond,
    Pentagon,
    Hexagon,
    Cross,
    Star,
    Count,
};

inline bool IsValidShape(ChartShape shape)
{
    return shape != ChartShape::None && shape != ChartShape::Count;
}

/// The sizes of a kind of marker, in interface units and degrees.
struct ChartShapeOptions
{
    float squareWidth = 20;
    float squareHeight = 20;
    float rectangleBorderWidth = 5;
    float rectangleBorderHeight = 5;
    float rectangleBorderRadius = 10;
    int rectangleBorderSegments = 16;
    float circleRadius = 20;
    int circleSegments = 36;
    float triangleBaseLength = 20;
    float triangleHeight = 20;
    float triangleAngleDegrees = 0;
    float diamondWidth = 20;
    float diamondHeight = 20;
    float pentagonRadius = 20;
    float pentagonAngleDegrees = 90;
    float hexagonRadius = 20;
    float hexagonAngleDegrees = 0;
    float crossWidth = 20;
    float crossHeight = 20;
    float crossLineWidth = 5;
    float crossAngleDegrees = 0;
    float starInnerRadius = 15;
    float starOuterRadius = 20;
    int starPoints = 5;
    float starAngleDegrees = 90;
};

}
