/*
 * Finds the style of a card or pack by the name of its enum value. The database is loaded on the
 * first call and kept, so the references handed out stay valid.
 */
#include "presentation/graphics/CardStyles.h"

#include "model/databases/LoadDatabase.h"

#include <algorithm>

using namespace model;

namespace presentation
{

namespace
{

const CardStyle& Named(const std::vector<CardStyle>& styles, const std::string& name)
{
    const auto found = std::ranges::find(styles, name, &CardStyle::name);
    if (found == styles.end())
        throw std::out_of_range("There is no style " + name);
    return *found;
}

}

const CardStyleDatabase& CardStyles()
{
    static const auto styles = LoadDatabase<CardStyleDatabase>("Databases/CardStyleDatabase");
    return styles;
}

const CardStyle& CardStyleOf(Variant variant, Rarity rarity)
{
    // A Base card goes by its rarity's name, so the list needs an entry for each rarity too.
    return Named(CardStyles().cards, variant == Variant::Base ? EnumName(rarity) : EnumName(variant));
}

const CardStyle& PackStyleOf(PackType type)
{
    return Named(CardStyles().packs, EnumName(type));
}

}
