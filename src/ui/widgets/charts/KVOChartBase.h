#pragma once

#include "platform/scene/Elements.h"
#include "presentation/charts/ChartMesh.h"
#include "presentation/charts/ChartOptions.h"
#include "presentation/charts/ChartUtility.h"
#include "ui/controls/UIBase.h"

#include <span>

namespace ui
{

/// A chart that can draw itself again from the data it was last given, as when its area changes size.
class IKVOChart
{
public:
    virtual ~IKVOChart() = default;
    virtual void Redraw() = 0;
};

/// The base of the chart widgets: the drawing area, the chart's options from its layout, and one renderer a mesh,
/// reused from draw to draw. The layout names the area "chartArea" and gives it a `Template` "chartRenderer" holding
/// a `Mesh` that fills it.
class KVOChartBase : public UIBase, public IKVOChart
{
public:
    using UIBase::UIBase;

    /// Throws, and logs, without a drawing area.
    void CheckValid() const;
    /// The drawing area's size, for the chart space whose origin is its centre.
    presentation::ChartArea area() const;
    /// One renderer a layer, in order, the first drawn at the back. No layers removes them all.
    void Render(std::span<const presentation::ChartLayer> layers);
    void RemoveRenderers();
    int rendererCount() const { return static_cast<int>(mRenderers.size()); }
    const std::vector<scene::Mesh>& renderers() const { return mRenderers; }
    /// What renderer i was last given, in chart space.
    const presentation::ChartLayer& drawn(int index) const { return mDrawn.at(index); }

    presentation::ChartOptions options;
    const scene::Node chartArea{this, "chartArea"};

protected:
    void OnCreate() override;

private:
    void ReadOptions();
    void EnsureRenderers(int count);
    /// A change of the area's size redraws the chart once that frame's layout is done.
    void MarkDirty();

    const scene::Template rendererTemplate{this, "chartRenderer"};
    std::vector<scene::Mesh> mRenderers;
    std::vector<presentation::ChartLayer> mDrawn;
    bool mIsRedrawDue = false;
};

/// Colours that a chart's layout lists, one `ChartColour` element each under the name.
std::vector<scene::Tint> ColoursOf(const scene::Node& elements);

}
