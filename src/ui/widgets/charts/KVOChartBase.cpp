/*
 * Gives the charts their options, their drawing area and a list of mesh renderers matched to the
 * layers they draw. A derived chart works out its layers for area() and hands them to Render,
 * which converts the points and fills one renderer a layer. A change of the area's size comes back
 * through MarkDirty to the chart's own Redraw at the end of the frame.
 */
#include "ui/widgets/charts/KVOChartBase.h"

#include "foundation/util/Debug.h"

namespace ui
{

namespace
{

constexpr std::string_view kNoAreaError = "[KVOChart] CheckValid -> chartArea not set";

/// Chart space has its origin at the area's centre and y up; the element's own has it at the top left and y down.
scene::Point ToElement(presentation::ChartPoint point, const presentation::ChartArea& area)
{
    // In an area of 200 by 100, the centre (0, 0) becomes (100, 50) and the top left corner (-100,
    // 50) becomes (0, 0).
    return {point.x + area.width / 2, area.height / 2 - point.y};
}

}

void KVOChartBase::OnCreate()
{
    ReadOptions();
    chartArea.On("width", lifetime, [this] { MarkDirty(); });
    chartArea.On("height", lifetime, [this] { MarkDirty(); });
}

void KVOChartBase::ReadOptions()
{
    // The type of the field chooses the getter, and an option the layout leaves out keeps its
    // default.
    const auto read = [this](const char* name, auto& field) {
        if (!node.Has(name))
            return;
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, bool>)
            field = node.GetBool(name);
        else if constexpr (std::is_same_v<Field, int>)
            field = node.GetInt(name);
        else
            field = node.GetFloat(name);
    };
    read("valuePaddingTopPerc", options.valuePaddingTopPerc);
    read("valuePaddingBotPerc", options.valuePaddingBotPerc);
    read("valueAxisFromZero", options.valueAxisFromZero);
    read("valueDecimals", options.valueDecimals);
    read("seriesDecimals", options.seriesDecimals);
    read("seriesPaddingLeftPerc", options.seriesPaddingLeftPerc);
    read("seriesPaddingRightPerc", options.seriesPaddingRightPerc);
    read("lineWidth", options.lineWidth);
    read("lineAddFill", options.lineAddFill);
    read("lineFillToBottom", options.lineFillToBottom);
    read("raycastTarget", options.raycastTarget);
    read("extraSpacing", options.extraSpacing);
    read("extraInitialOffset", options.extraInitialOffset);
}

void KVOChartBase::CheckValid() const
{
    if (!chartArea)
    {
        Debug::LogError(kNoAreaError);
        throw std::logic_error(std::string(kNoAreaError));
    }
}

presentation::ChartArea KVOChartBase::area() const
{
    const scene::Rect rect = chartArea.rect();
    return {std::abs(rect.width), std::abs(rect.height)};
}

void KVOChartBase::Render(std::span<const presentation::ChartLayer> layers)
{
    if (layers.empty())
    {
        RemoveRenderers();
        return;
    }
    EnsureRenderers(static_cast<int>(layers.size()));
    // A copy is kept because the span belongs to the caller.
    mDrawn.assign(layers.begin(), layers.end());
    // The layers must have been worked out for this same size, or the shift to the element's
    // origin would misplace them.
    const presentation::ChartArea size = area();
    for (size_t i = 0; i < layers.size(); ++i)
    {
        const presentation::ChartMesh& mesh = layers[i].mesh;
        std::vector<scene::Mesh::Vertex> vertices;
        vertices.reserve(mesh.vertices.size());
        // Vertices beyond the list of colours take the layer's colour: with 4 vertices and 2
        // colours, the last two do.
        for (size_t v = 0; v < mesh.vertices.size(); ++v)
            vertices.push_back(
                {ToElement(mesh.vertices[v], size), v < mesh.colours.size() ? mesh.colours[v] : layers[i].colour});
        mRenderers[i].SetTriangles(vertices, mesh.triangles);
    }
}

void KVOChartBase::RemoveRenderers()
{
    for (const scene::Mesh& renderer : mRenderers)
        renderer.Destroy();
    mRenderers.clear();
    mDrawn.clear();
}

void KVOChartBase::EnsureRenderers(int count)
{
    // Surplus renderers go from the back, so those that remain keep their index and their layer.
    while (static_cast<int>(mRenderers.size()) > count)
    {
        mRenderers.back().Destroy();
        mRenderers.pop_back();
    }
    while (static_cast<int>(mRenderers.size()) < count)
    {
        const scene::Node copy = rendererTemplate.Instantiate(chartArea);
        copy.Set("objectName", "Chart Renderer " + std::to_string(mRenderers.size()));
        // The option is read when a renderer is made, so a later change does not reach those
        // already there.
        copy.SetBlocksInput(options.raycastTarget);
        mRenderers.emplace_back(copy);
    }
}

void KVOChartBase::MarkDirty()
{
    // Width and height changing in one frame queue a single redraw. A chart hidden at that moment
    // queues none.
    if (mIsRedrawDue || !chartArea || !node.activeInHierarchy())
        return;
    mIsRedrawDue = true;
    routines.After(EndOfFrame(), [this] {
        // Cleared before the redraw, so a size change caused by drawing can queue another.
        mIsRedrawDue = false;
        if (chartArea)
            Redraw();
    });
}

std::vector<scene::Tint> ColoursOf(const scene::Node& elements)
{
    std::vector<scene::Tint> colours;
    for (const scene::Node& element : elements.Each())
        colours.push_back(element.GetColor("color"));
    return colours;
}

}
