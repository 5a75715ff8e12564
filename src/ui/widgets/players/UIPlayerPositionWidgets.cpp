/*
 * Writes position texts and colours from lookups keyed by `model::Position`: a list's stat
 * headings, and the name, short form and colour of one cricketer's position.
 */
#include "ui/widgets/players/UIPlayerPositionWidgets.h"

#include "foundation/text/Words.h"
#include "presentation/graphics/UIColors.h"

namespace ui
{

void UIPlayerPositionStats::SetStats(model::Position inPosition)
{
    position = inPosition;
    const std::vector<scene::Node> labels = statLabels.Each();
    // Runs on across both lists: after four primary stats the first secondary one goes into the
    // label at index 4. Stats beyond the last label are dropped.
    size_t next = 0;
    for (const auto stats :
         {model::CricketerExtension::GetPrimaryStats(position), model::CricketerExtension::GetSecondaryStats(position)})
        for (const model::Stat stat : stats)
            if (next < labels.size())
                scene::Label(labels[next++]).SetText(std::string(model::CricketerExtension::GetAbbreviation(stat)));
}

void UIPitchPositionWidget::Setup(const model::Cricketer& cricketer)
{
    const model::Position position = cricketer.data().position;
    preferredPosition.SetText("(" + GameUtility::GetReverseCamelCaseString(EnumName(position)) + ")");
    preferredPositionShorthand.SetText(std::string(model::Cricketer::GetPositionString(position)));
    if (colorDots)
        positionColor.SetColor(presentation::UIColors::instance().footballerPositionColors.at(ToIndex(position)));
}

}
