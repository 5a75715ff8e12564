/*
 * Composes portraits as stacks of tinted pictures: clothes at the back, then the face and its
 * features, then hair and headwear. A player's id or a manager's seed starts a Random, which picks
 * a Face from a table of looks, and Draw turns that Face into a Sprite. Nothing is stored, because
 * the same seed gives the same picks. The order and number of random picks are therefore part of
 * the result: adding, removing or moving one changes existing faces.
 */
#include "foundation/util/Random.h"
#include "model/cards/PlayerVisualsDatabase.h"
#include "model/databases/club/Cosmetic.h"
#include "model/databases/club/ShirtColours.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/UIFlags.h"

#include <algorithm>
#include <vector>

using namespace model;

namespace presentation::Art
{

namespace
{

/// What a face is picked from. An entry that stands twice is twice as likely.
struct Looks
{
    // Pick indexes these lists by their size, so none may be empty.
    std::vector<uint32_t> skins, hairColours, irises;
    std::vector<std::string> hair;
    /// An empty name is clean-shaven.
    std::vector<std::string> beards;
    // Numbers of the nose pictures, used directly in the picture's name.
    std::vector<int> noses;
};

// Repeats are the weights: 4 of the 11 beards are empty, so about 36% of these faces are
// clean-shaven. Reordering a list changes faces as much as editing it does.
const Looks kEuropean = {
    .skins = {0xF6D2B8, 0xF0C5A5, 0xEAB896, 0xE2AC88, 0xF3C7B0},
    .hairColours = {0x2B1F19, 0x453022, 0x453022, 0x654329, 0x654329, 0x8C6536, 0xA67C3C, 0xBE9448, 0xA9501F},
    .irises = {0x4B86B8, 0x5E8CA6, 0x56804F, 0x6B4526, 0x4A2E1A},
    .hair = {"Buzz", "Fade", "Crop", "Crop", "Parting", "Parting", "Quiff", "Quiff", "Spikes", "Swept", "Mop", "Long",
             "Bun", "Curly", "Receding", "Bald"},
    .beards = {"", "", "", "", "Stubble", "Stubble", "Stubble", "Short", "Short", "Full", "Moustache"},
    .noses = {0, 1, 2}};

const Looks kSouthAsian = {
    .skins = {0xD9A474, 0xCB9363, 0xBE8454, 0xAE7548, 0x9C663D},
    .hairColours = {0x16120F, 0x16120F, 0x201712, 0x2E2018},
    .irises = {0x3A2213, 0x4A2E1A, 0x5E3C1E},
    .hair = {"Buzz", "Fade", "Crop", "Crop", "Parting", "Parting", "Quiff", "Quiff", "Spikes", "Swept", "Swept", "Mop",
             "Long", "Curly", "Receding"},
    .beards = {"", "", "", "Stubble", "Stubble", "Short", "Short", "Full", "Chinstrap", "Goatee", "Moustache"},
    .noses = {0, 1, 1, 2, 3}};

const Looks kAfrican = {
    .skins = {0x9A6540, 0x8A5736, 0x7A4B2F, 0x6B4029, 0x5E3824},
    .hairColours = {0x120E0C, 0x120E0C, 0x1C1410},
    .irises = {0x2C190E, 0x3A2213},
    .hair = {"Buzz", "Buzz", "Fade", "Fade", "Curly", "Curly", "Afro", "Locs", "Bald"},
    .beards = {"", "", "", "Stubble", "Short", "Full", "Chinstrap", "Goatee", "Goatee", "Moustache"},
    .noses = {2, 3, 3, 4, 4}};

// Takes the table by value, so the one it is based on keeps its own skins.
Looks WithSkins(Looks looks, std::vector<uint32_t> skins)
{
    looks.skins = std::move(skins);
    return looks;
}

// These three copy kSouthAsian while the program starts and must stay below it, since globals
// within a file are initialised from top to bottom.
const Looks kHighland = WithSkins(kSouthAsian, {0xE4B68C, 0xDBA97C, 0xD09C6E, 0xC48E60});
const Looks kTropical = WithSkins(kSouthAsian, {0xBE8454, 0xAE7548, 0x9C663D, 0x8A5835});
const Looks kPolynesian = WithSkins(kSouthAsian, {0xD6A27A, 0xC8936A, 0xB98259});

// Picks run from 0 to one less than the count, so four jaws use Face0 to Face3. A further jaw also
// needs a further picture of every beard, as beards are drawn per jaw.
constexpr int kJaws = 4, kEyes = 5, kBrows = 5, kMouths = 6;

constexpr uint32_t kCloths[] = {0x1B2F5E, 0x1E5C3A, 0x7A1F2E, 0x20242E, 0x1F62B8};
constexpr uint32_t kTies[] = {0xFFD04A, 0xD23B45, 0x35D08A, 0x4FB4F5};
constexpr Color kGreyHair = Color::FromRgb(0xB4B6BA);

// Matches the whole last name exactly, including its case.
bool IsNamed(const PlayerVisualsDatabaseEntry& player, std::initializer_list<std::string_view> lastNames)
{
    return std::ranges::find(lastNames, player.lastName) != lastNames.end();
}

/// By country and, where a country's names come from several peoples, by name.
const Looks& LooksOf(const PlayerVisualsDatabaseEntry& player, Random& random)
{
    using enum Country;
    switch (player.country)
    {
    case India:
        return kSouthAsian;
    case Pakistan:
    case Afghanistan:
    case Nepal:
        return kHighland;
    case SriLanka:
    case Bangladesh:
        return kTropical;
    case Zimbabwe:
        return kAfrican;
    case SouthAfrica:
        if (IsNamed(player, {"Moodley", "Naicker"}))
            return kTropical;
        return IsNamed(player,
                       {"Dlamini", "Khumalo", "Mabaso", "Mahlangu", "Mokoena", "Mthembu", "Nkosi", "Radebe", "Zwane"})
                   ? kAfrican
                   : kEuropean;
    case NewZealand:
        return IsNamed(player, {"Herangi", "Kereama", "Ngata", "Paewai", "Parata", "Tamihana", "Waaka"}) ? kPolynesian
                                                                                                         : kEuropean;
    // Only this case spends a random number, one chance in eight, before PickFace starts. Moving a
    // country into or out of it changes the faces of all its players.
    case England:
    case USA:
        return random.Next(8) == 0 ? kAfrican : kEuropean;
    default:
        return Nationality::IsWestIndies(player.country) ? kAfrican : kEuropean;
    }
}

// Works on arrays and vectors alike and returns a copy of the entry.
template <class List>
auto Pick(const List& list, Random& random)
{
    return list[random.Next(static_cast<int>(std::size(list)))];
}

Color Multiplied(Color colour, Color by)
{
    return {colour.r * by.r, colour.g * by.g, colour.b * by.b};
}

struct Face
{
    Color skin, hairColour, iris, cloth;
    int jaw, eyes, brows, nose, mouth;
    std::string hair, beard;
    /// A hat, glasses or the like; may be empty.
    std::string wear;
};

// Makes eleven picks whichever table it is given, so that what the callers pick next does not
// depend on the looks. It leaves the wear to them.
Face PickFace(const Looks& looks, Random& random)
{
    // The members of a braced list are evaluated in order.
    return {.skin = Color::FromRgb(Pick(looks.skins, random)),
            .hairColour = Color::FromRgb(Pick(looks.hairColours, random)),
            .iris = Color::FromRgb(Pick(looks.irises, random)),
            .cloth = Color::FromRgb(Pick(kCloths, random)),
            .jaw = random.Next(kJaws),
            .eyes = random.Next(kEyes),
            .brows = random.Next(kBrows),
            .nose = Pick(looks.noses, random),
            .mouth = random.Next(kMouths),
            .hair = Pick(looks.hair, random),
            .beard = Pick(looks.beards, random),
            .wear = {}};
}

Face FaceOf(const PlayerVisualsDatabaseEntry& player)
{
    Random random(player.id);
    Face face = PickFace(LooksOf(player, random), random);
    // Clearing the hair makes Draw leave out that layer. The early return also skips the roll for
    // other headwear, which would replace the turban.
    if (IsNamed(player, {"Bajwa", "Dhillon", "Grewal"}))
    {
        face.hair.clear();
        face.beard = "Full";
        face.wear = "Turban";
        return face;
    }

    constexpr const char* kWear[] = {"Cap", "Cap", "SunHat", "Shades", "Zinc", "Headband", "Glasses"};
    constexpr int kOneWearerIn = 6;
    // One player in six wears something. Cap fills two of the seven entries, so about one in 21
    // wears a cap.
    if (random.Next(kOneWearerIn) == 0)
        face.wear = Pick(kWear, random);
    // The hat is drawn over the hair, so the picked style gives way to Buzz.
    if (face.wear == "Cap" || face.wear == "SunHat")
        face.hair = "Buzz";
    return face;
}

// Layers go on from back to front. The beard comes before the nose and mouth so that it does not
// cover them, and the wear comes last, over the hair. Shadows, lips and brows are darkened from
// the face's own skin and hair colours, so they suit any table.
Sprite Draw(const Face& face, Sprite clothes)
{
    const Color shadow = Multiplied(face.skin, {0.78f, 0.66f, 0.62f});
    const Color lips = Multiplied(face.skin, {0.86f, 0.64f, 0.66f});
    const Color lipLine = Multiplied(face.skin, {0.45f, 0.28f, 0.28f});
    const Color brows = Multiplied(face.hairColour, {0.8f, 0.78f, 0.76f});
    const Color hairShine = Color::Lerp(face.hairColour, Color::FromRgb(0xFFEBD0), 0.2f);
    const auto feature = [](const std::string& name, int n) {
        return "Portraits/Features/" + name + std::to_string(n);
    };

    Sprite sprite = std::move(clothes);
    sprite.Add(feature("Face", face.jaw), {face.skin, shadow});
    sprite.Add(feature("Eyes", face.eyes), {face.iris, shadow});
    sprite.Add(feature("Brows", face.brows), {brows});
    // The beard has to fit the jaw, so its picture carries the jaw's number: Full on jaw 3 is
    // "Portraits/Beards/Full3".
    if (!face.beard.empty())
        sprite.Add("Portraits/Beards/" + face.beard + std::to_string(face.jaw), {face.hairColour});
    sprite.Add(feature("Nose", face.nose), {shadow});
    sprite.Add(feature("Mouth", face.mouth), {lips, lipLine});
    // Bald is a named picture like the others; only an empty name leaves the layer out.
    if (!face.hair.empty())
        sprite.Add("Portraits/Hair/" + face.hair, {face.hairColour, hairShine});
    if (!face.wear.empty())
        sprite.Add("Portraits/" + face.wear, {face.cloth});
    return sprite;
}

}

Sprite Portrait(const PlayerVisualsDatabaseEntry& player, const ShirtColours& shirt)
{
    Face face = FaceOf(player);
    // Replaces the randomly picked cloth, so that a cap matches the shirt.
    face.cloth = shirt.PrimaryColour;
    return Draw(face, Shirt(shirt));
}

Sprite Portrait(const PlayerVisualsDatabaseEntry& player)
{
    return Portrait(player, UIFlags::GetShirtColours(player.country, player.countryCode));
}

// Without a shirt, headwear keeps the cloth colour that FaceOf picked.
Sprite Head(const PlayerVisualsDatabaseEntry& player)
{
    return Draw(FaceOf(player), {});
}

Sprite Shirt(const ShirtColours& shirt)
{
    // Gives the colour of the first detail with that image, or nothing when the shirt has none.
    const auto colourOf = [&](ShirtDetailImage image) -> std::optional<Color> {
        const auto found =
            std::ranges::find(shirt.ShirtSecondaryDetails, image, &SecondaryDetailColour::ShirtDetailImage);
        return found == shirt.ShirtSecondaryDetails.end() ? std::nullopt : std::optional(found->Colour);
    };

    Sprite sprite("Portraits/Shirt", {shirt.PrimaryColour});
    // Shoulders without a colour get no layer, whereas the collar below is always drawn, in the
    // primary colour if it has none of its own. The enumerator's name is part of the picture's
    // path, so renaming it needs the picture renamed too.
    for (const auto shoulders : {ShirtDetailImage::ShouldersLong, ShirtDetailImage::ShouldersShort})
        if (const auto colour = colourOf(shoulders))
            sprite.Add("Portraits/" + EnumName(shoulders), {*colour});
    return sprite.Add("Portraits/Collar", {colourOf(ShirtDetailImage::Collar).value_or(shirt.PrimaryColour)});
}

Sprite Manager(int32_t seed)
{
    Random random(seed);
    // The first table stands twice, so it is used for two managers in five.
    const Looks* const everyone[] = {&kEuropean, &kEuropean, &kSouthAsian, &kHighland, &kAfrican};
    Face face = PickFace(*Pick(everyone, random), random);
    if (random.Next(3) == 0)
        face.hairColour = kGreyHair;
    if (random.Next(3) == 0)
        face.wear = "Glasses";
    return Draw(face, Sprite("Portraits/Blazer", {face.cloth, Color::FromRgb(Pick(kTies, random))}));
}

// A fixed face without any random picks. Its feature numbers must stay below kJaws, kEyes, kBrows
// and kMouths.
Sprite Coach()
{
    const Face face{.skin = Color::FromRgb(0xCB9363),
                    .hairColour = kGreyHair,
                    .iris = Color::FromRgb(0x4A2E1A),
                    .cloth = Color::FromRgb(0x1F7BE0),
                    .jaw = 3,
                    .eyes = 0,
                    .brows = 3,
                    .nose = 3,
                    .mouth = 5,
                    .hair = "Buzz",
                    .beard = "Full",
                    .wear = "SunHat"};
    return Draw(face, Shirt({face.cloth, {{ShirtDetailImage::Collar, Color::FromRgb(kTies[0])}}}));
}

Sprite UnknownPerson()
{
    return kPlaceholderImage;
}

}
