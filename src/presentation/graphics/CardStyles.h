#pragma once

#include "foundation/util/Color.h"
#include "model/cards/CricketVocabulary.h"
#include "model/cards/PackType.h"

#include <string>
#include <vector>

namespace presentation
{

/// The colours in which a card or a pack is drawn, so that what is shown on it can match.
struct CardStyle
{
    /// Also the name of its pictures.
    std::string name;
    /// The foil.
    Color light, mid, dark;
    /// The edge, and text on a dark ground.
    Color accent;
    /// Text on the foil.
    Color ink;
    /// The ground behind the name.
    Color plate;

    RECORD(CardStyle, name, light, mid, dark, accent, ink, plate);
};

/// The styles of every card variant and rarity, and of every pack, as drawn by the art tool.
struct CardStyleDatabase
{
    std::vector<CardStyle> cards, packs;

    RECORD(CardStyleDatabase, cards, packs);
};

const CardStyleDatabase& CardStyles();

// Both throw `std::out_of_range` for a value without a style.
const CardStyle& CardStyleOf(model::Variant variant, model::Rarity rarity);
const CardStyle& PackStyleOf(model::PackType type);

}
