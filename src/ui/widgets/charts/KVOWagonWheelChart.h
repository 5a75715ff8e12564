#pragma once

#include "presentation/charts/WagonWheelChart.h"
#include "ui/widgets/charts/KVOChartBase.h"

namespace ui
{

/// The wagon wheel: a line from the middle of the ground to where each shot ended, coloured by its category (the runs
/// it made), with a legend of each category's name, number of shots and colour. The wheel's area is square.
class KVOWagonWheelChart : public KVOChartBase
{
public:
    using KVOChartBase::KVOChartBase;
    using DataPoint = presentation::WagonWheelChart::DataPoint;
    using DataCategory = presentation::WagonWheelChart::DataCategory;

    void Draw(std::vector<DataCategory> categories);
    void Redraw() override;
    scene::Tint GetCategoryColor(int position) const;

    const scene::Many<scene::Label> categoryNameLabels{this, "categoryNameLabels"};
    const scene::Many<scene::Label> categoryValueLabels{this, "categoryValueLabels"};
    const scene::Many<scene::Image> categoryBackings{this, "categoryBackings"};
    /// The default colour of each category's position.
    std::vector<scene::Tint> lineColors;
    /// In diameters of the wheel.
    presentation::ChartPoint centerOffSetNormalized;

protected:
    void OnCreate() override;

private:
    void SetCategoryLabels(const presentation::WagonWheelChart::Drawing& drawing) const;

    std::vector<DataCategory> mCategories;
};

}
