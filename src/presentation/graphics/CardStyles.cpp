#include "presentation/graphics/CardStyles.h"

#include "model/databases/LoadDatabase.h"

#include <algorithm>

using namespace model;

namespace presentation
{

namespace
{

struct CardStyleDatabase
{
    std::vector<CardStyle> cards, packs;

    RECORD(CardStyleDatabase, cards, packs);
};

const CardStyleDatabase& Styles()
{
    static const auto styles = LoadDatabase<CardStyleDatabase>("Databases/CardStyleDatabase");
    return styles;
}

const CardStyle& Named(const std::vector<CardStyle>& styles, const std::string& name)
{
    const auto found = std::ranges::find(styles, name, &CardStyle::name);
    if (found == styles.end())
        throw std::out_of_range("There is no style " + name);
    return *found;
}

}

const CardStyle& CardStyleOf(Variant variant, Rarity rarity)
{
    return Named(Styles().cards, variant == Variant::Base ? EnumName(rarity) : EnumName(variant));
}

const CardStyle& PackStyleOf(PackType type)
{
    return Named(Styles().packs, EnumName(type));
}

}
