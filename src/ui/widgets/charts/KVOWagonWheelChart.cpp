/*
 * Draws the categories as coloured lines around a centre and fills a legend with each one's name,
 * count and colour. Draw keeps the categories for Redraw and GetCategoryColor, so both work from
 * what was last drawn.
 */
#include "ui/widgets/charts/KVOWagonWheelChart.h"

namespace ui
{

void KVOWagonWheelChart::OnCreate()
{
    KVOChartBase::OnCreate();
    lineColors = ColoursOf(scene::Node(this, "lineColors"));
    // The horizontal offset decides for both, so a layout that moves the centre should give the
    // two together.
    if (node.Has("centerOffsetX"))
        centerOffSetNormalized = {node.GetFloat("centerOffsetX"), node.GetFloat("centerOffsetY")};
}

void KVOWagonWheelChart::Draw(std::vector<DataCategory> categories)
{
    CheckValid();
    mCategories = std::move(categories);
    const presentation::WagonWheelChart::Drawing drawing =
        presentation::WagonWheelChart::Draw(mCategories, lineColors, centerOffSetNormalized, options, area());
    SetCategoryLabels(drawing);
    Render(drawing.layers);
}

void KVOWagonWheelChart::Redraw()
{
    if (!mCategories.empty())
        Draw(mCategories);
}

scene::Tint KVOWagonWheelChart::GetCategoryColor(int position) const
{
    // Uses the same categories and line colours as the drawing.
    return presentation::WagonWheelChart::GetCategoryColor(mCategories, static_cast<size_t>(position), lineColors);
}

void KVOWagonWheelChart::SetCategoryLabels(const presentation::WagonWheelChart::Drawing& drawing) const
{
    // Name, value and backing share a position. With 3 categories in a legend of 5 rows, rows 0 to
    // 2 are filled and 3 and 4 hidden.
    for (size_t i = 0; i < drawing.legend.size(); ++i)
    {
        const auto position = static_cast<int>(i);
        categoryNameLabels[position].SetText(drawing.legend[i].name);
        categoryValueLabels[position].SetText(drawing.legend[i].count);
        categoryBackings[position].SetColor(drawing.legend[i].colour);
    }
    // A row of the legend without a category would be a blank swatch.
    for (int position = 0; position < categoryBackings.size(); ++position)
        categoryBackings[position].parent().SetActive(position < static_cast<int>(drawing.legend.size()));
}

}
