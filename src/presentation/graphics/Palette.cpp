/*
 * Fills the one UIColors table that the program reads its palette from. The first call of
 * instance() runs four fill functions over an empty table, and later calls return the same
 * constant object. The functions write separate fields, so their order among themselves is free.
 * Colours come either from the hex lists here or from the card and pack styles, which CardStyleOf
 * and PackStyleOf supply. In most lists the position is the meaning, so inserting an entry shifts
 * those after it.
 */
#include "presentation/graphics/CardStyles.h"
#include "presentation/graphics/UIColors.h"

using namespace model;

namespace presentation
{

namespace
{

constexpr uint32_t kGreen = 0x35D08A, kLime = 0xA6DB4B, kYellow = 0xFFD04A, kOrange = 0xFF9A3D, kRed = 0xFF5D5D;
constexpr uint32_t kBlue = 0x3F9BFF, kPurple = 0xA66BFF, kQuiet = 0x9DB0CB, kText = 0xF4F7FB, kPanel = 0x2A3E5F;

constexpr int kManagerPortraits = 320;

UIColors::Colors ColorsOf(std::initializer_list<uint32_t> list)
{
    return ColorGradient(list).stops();
}

// Spreads a style's six colours over twelve fields, so that a card's outline, picture and text
// share one accent. Designated initialisers must follow the order in which CardColors declares its
// fields.
CardColors ColorsOf(const CardStyle& style)
{
    return {.cardOutlineColor = style.accent,
            .cardInsertColor = style.plate,
            .cardGlowColor = style.light,
            .cardPatternColor = style.light,
            .cardBackingColor = style.mid,
            .cardImageColor = style.accent,
            .cardTextColor = style.accent,
            .cardOVRTextColor = style.ink,
            .cardOVRImageColor = style.ink,
            .cardCohesionArrowColor = style.accent,
            .cardGradients = ColorGradient(std::vector{style.light, style.mid, style.dark}),
            .cardRevealRarityTextColor = style.accent};
}

void AddClubColors(UIColors& table)
{
    table.kitColors = ColorsOf({0xF7F7F2, 0xB3BAC4, 0x1A1C22, 0x142959, 0x1F62D0, 0x5CB8F2, 0x12969C, 0x14663A,
                                0x6CC03A, 0xF5C21F, 0xF27A1A, 0xD1262E, 0x7A1730, 0xEB5C9E, 0x662EB3, 0x6B4426});
    // These repeat entries 4 to 14 of kitColors, so colour 0 here is kit colour 4. The values are
    // written out twice and a change to one list does not reach the other.
    table.AITeamColors = ColorsOf(
        {0x1F62D0, 0x5CB8F2, 0x12969C, 0x14663A, 0x6CC03A, 0xF5C21F, 0xF27A1A, 0xD1262E, 0x7A1730, 0xEB5C9E, 0x662EB3});
    table.leagueTierColors = ColorsOf({kQuiet, 0x4DB866, 0x1FB5B8, kBlue, 0xEB5560, kPurple, kYellow});
    table.leagueBracketColors = ColorsOf({kPanel, kRed, kBlue, kGreen, kYellow});
    table.leaguePlayoffColors = ColorsOf({kPanel, kBlue, kGreen});
}

void AddStatusColors(UIColors& table)
{
    table.statPositiveColor = table.tacticsPositiveColour = table.greenColour = Color::FromRgb(kGreen);
    table.statNegativeColor = table.tacticsNegativeColour = table.redColour = Color::FromRgb(kRed);
    table.statNeutralColor = table.tacticsNeutralColour = Color::FromRgb(kText);
    table.yellowColour = table.vipFlashColor = Color::FromRgb(kYellow);

    table.footballerPositionColors = ColorsOf({0xD9831A, 0x1F7BE0, 0xD63C4A, 0x1B9E64});
    table.traitRarityColors = ColorsOf({0x5D7397, 0x1B9E64, 0x1F7BE0, 0x8B4BE8, 0xD98A12});
    // The direction differs between these scales: pips and fitness run from green to red, while
    // approval, cohesion and preparation run from red to green.
    table.positionPipColors = ColorsOf({kGreen, kLime, kYellow, kOrange, kRed});
    table.fitnessColors = ColorsOf({kGreen, kYellow, kOrange, kRed});
    table.fanApprovalColours = ColorsOf({kRed, kYellow, kGreen});
    table.fieldingCohesionLevelColors = table.matchPreparationColors =
        ColorsOf({kRed, kOrange, kYellow, kLime, kGreen});
    table.statisticQualityGradient = table.confidenceGradient = {kRed, kOrange, kYellow, kLime, kGreen};
    table.teamFocusColors = {{1, Color::FromRgb(kQuiet)},
                             {2.5f, Color::FromRgb(kYellow)},
                             {4, Color::FromRgb(kLime)},
                             {5, Color::FromRgb(kGreen)}};

    table.duckGradientColor = {kText, kQuiet};
    table.goldenDuckGradientColor = {0xFFF0A8, 0xE8A317};
    table.royalDuckGradientColor = {0xD9B8FF, 0x8B4BE8};
}

void AddCardColors(UIColors& table)
{
    // A side's rating takes the colours of a card with that rating.
    constexpr float kRatingBounds[] = {0.5f, 0.65f, 0.75f, 0.85f, 1};
    // Each rarity takes its bound by index, so kRatingBounds needs an entry for every rarity. The
    // bounds must keep rising, and end at 1.
    for (int rarity = 0; rarity < ToIndex(Rarity::Count); ++rarity)
    {
        const CardStyle& style = CardStyleOf(Variant::Base, static_cast<Rarity>(rarity));
        table.cardColors.push_back(ColorsOf(style));
        table.teamOVRColors.push_back({kRatingBounds[rarity], table.cardColors.back().cardGradients});
        table.rarityGradientDarkColor.push_back(style.mid);
        table.rarityGradientLightColor.push_back(style.light);
    }
    // One extra pair after the rarities, at index Rarity::Count, which makes both lists one longer
    // than cardColors.
    table.rarityGradientDarkColor.push_back(Color::FromRgb(0xD9E4F5));
    table.rarityGradientLightColor.push_back(kWhite);

    // The list starts at PP, so a variant's index in it is its number minus that of PP.
    for (int variant = ToIndex(Variant::PP); variant < ToIndex(Variant::Invalid); ++variant)
        table.editionCardColors.push_back(ColorsOf(CardStyleOf(static_cast<Variant>(variant), Rarity::Count)));
    for (const PackType type : EnumValues<PackType>())
        if (type != PackType::Count)
            table.packColors.push_back({Art::Pack(type), Art::PlainPack(type), PackStyleOf(type).accent, kWhite});
}

void AddPictures(UIColors& table)
{
    table.tutorialProfile = Art::Coach();
    table.unknowFootballerSprite = Art::UnknownPerson();
    table.unknowBadgeSprite = Art::UnknownEmblem();
    table.xpSprite = Art::CurrencyIcon(Currency::XP);
    table.vipFlashSprite = "Effects/Shine";
    // Entry n is the face of seed n. All 320 are composed during the first call of instance().
    for (int seed = 0; seed < kManagerPortraits; ++seed)
        table.portraits.push_back(Art::Manager(seed));
}

}

const UIColors& UIColors::instance()
{
    // The language runs this initialiser once, even when threads race for it. Nothing called from
    // it may call instance() again, since re-entering it is undefined behaviour.
    static const UIColors palette = [] {
        UIColors table;
        AddClubColors(table);
        AddStatusColors(table);
        AddCardColors(table);
        AddPictures(table);
        return table;
    }();
    return palette;
}

}
