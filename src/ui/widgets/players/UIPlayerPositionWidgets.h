#pragma once

#include "model/cards/Cricketer.h"
#include "platform/scene/Elements.h"

// The position of a list's columns and of a card.

namespace ui
{

/// The headings of a list's stat columns: the abbreviations of a position's primary stats and then its secondary
/// ones, one a label. Labels beyond the stats keep the text they have.
class UIPlayerPositionStats : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void SetStats(model::Position inPosition);
    model::Position position = model::Position::WicketKeeper;

private:
    void OnCreate() override { SetStats(position); }

    scene::Label statLabels{this, "statLabels"};
};

/// A cricketer's preferred position in words, in its short form and in the position's colour.
class UIPitchPositionWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::Cricketer& cricketer);

    bool colorDots = true;

private:
    scene::Image positionColor{this, "positionColor"};
    scene::Label preferredPosition{this, "preferredPosition"};
    scene::Label preferredPositionShorthand{this, "preferredPositionShorthand"};
};

}
