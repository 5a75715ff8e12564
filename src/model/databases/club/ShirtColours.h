#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/Color.h"
#include "foundation/util/Enum.h"

#include <vector>

namespace model
{

ENUM(ShirtDetailImage, Collar, ShouldersShort, ShouldersLong);

struct SecondaryDetailColour
{
    model::ShirtDetailImage ShirtDetailImage = model::ShirtDetailImage::Collar;
    Color Colour = {1, 1, 1, 1};

    RECORD(SecondaryDetailColour, ShirtDetailImage, Colour);
};

/// The colouring of the shirt that a cricketer wears in a portrait or on the field.
struct ShirtColours
{
    Color PrimaryColour = {1, 1, 1, 1};
    std::vector<SecondaryDetailColour> ShirtSecondaryDetails;

    RECORD(ShirtColours, PrimaryColour, ShirtSecondaryDetails);
};

}
