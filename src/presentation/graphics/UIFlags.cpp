/*
 * Finds the flag for a country, a country code or a language, the country for a code, and the
 * shirt for a country. Countries with a flag of their own are served from a small table, and the
 * others go through their code, whose letters normally make the sprite's name. One table of
 * country and code pairs is read in both directions, and its row order decides which country a
 * shared code stands for. An unknown country or language falls back to England's flag, while a
 * code out of range throws. The tables are constant, so no call affects a later one.
 */
#include "presentation/graphics/UIFlags.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

using namespace model;
using scene::Sprite;

namespace presentation::UIFlags
{

namespace
{

using enum Country;
using enum CountryCode;

// One row of the table that `GetFlag` searches by country and `GetCountryFromCode` by code. Both
// take the first match.
struct CodedCountry
{
    Country country;
    CountryCode code;
};

/// A code stands for the first country that has it.
// clang-format off
constexpr CodedCountry kCodes[] = {
    {Afghanistan, AF}, {Albania, AL}, {Algeria, DZ}, {Andorra, AD}, {Angola, AO}, {AntiguaandBarbuda, AG},
    {Argentina, AR}, {Armenia, AM}, {Aruba, AW}, {Australia, AU}, {Austria, AT}, {Azerbaijan, AZ}, {Bahamas, BS},
    {Bahrain, BH}, {Bangladesh, BD}, {Barbados, BB}, {Belarus, BY}, {Belgium, BE}, {Belize, BZ}, {Benin, BJ},
    {Bhutan, BT}, {Bolivia, BO}, {BosniaandHerzegovina, BA}, {Botswana, BW}, {Brazil, BR}, {Brunei, BN},
    {Bulgaria, BG}, {BurkinaFaso, BF}, {Burma, MM}, {Burundi, BI}, {Cambodia, KH}, {Cameroon, CM}, {Canada, CA},
    {CapeVerde, CV}, {CaymanIslands, KY}, {CentralAfricanRepublic, CF}, {Chad, TD}, {Chile, CL}, {China, CN},
    {Colombia, CO}, {Comoros, KM}, {Congo, CG}, {CongoDemocraticRepublicof, CD}, {CostaRica, CR}, {Croatia, HR},
    {Cuba, CU}, {Cyprus, CY}, {CzechRepublic, CZ}, {Denmark, DK}, {Djibouti, DJ}, {Dominica, DM},
    {DominicanRepublic, DO}, {EastTimor, TL}, {Ecuador, EC}, {Egypt, EG}, {ElSalvador, SV}, {EquatorialGuinea, GQ},
    {Eritrea, ER}, {Estonia, EE}, {Ethiopia, ET}, {FaroeIslands, FO}, {Fiji, FJ}, {Finland, FI}, {France, FR},
    {FrenchGuiana, GF}, {Gabon, GA}, {Gambia, GM}, {Georgia, GE}, {Germany, DE}, {Ghana, GH}, {Greece, GR},
    {Greenland, GL}, {Grenada, GD}, {Guam, GU}, {Guatemala, GT}, {Guinea, GN}, {GuineaBissau, GW}, {Guyana, GY},
    {Haiti, HT}, {Honduras, HN}, {HongKong, HK}, {Hungary, HU}, {Iceland, IS}, {India, IN}, {Indonesia, ID},
    {Iran, IR}, {Iraq, IQ}, {Ireland, IE}, {Israel, IL}, {Italy, IT}, {IvoryCoast, CI}, {Jamaica, JM}, {Japan, JP},
    {Jordan, JO}, {Kazakhstan, KZ}, {Kenya, KE}, {Kiribati, KI}, {Kuwait, KW}, {Kyrgyzstan, KG}, {Laos, LA},
    {Latvia, LV}, {Lebanon, LB}, {Lesotho, LS}, {Liberia, LR}, {Libya, LY}, {Liechtenstein, LI}, {Lithuania, LT},
    {Luxembourg, LU}, {Macedonia, MK}, {Madagascar, MG}, {Malawi, MW}, {Malaysia, MY}, {Maldives, MV}, {Mali, ML},
    {Malta, MT}, {MarshallIslands, MH}, {Mauritania, MR}, {Mauritius, MU}, {Mexico, MX}, {Micronesia, FM},
    {Moldova, MD}, {Monaco, MC}, {Mongolia, MN}, {Montenegro, ME}, {Montserrat, MS}, {Morocco, MA},
    {Mozambique, MZ}, {Namibia, NA}, {Nauru, NR}, {Nepal, NP}, {Netherlands, NL}, {NewCaledonia, NC},
    {NewZealand, NZ}, {Nicaragua, NI}, {Niger, NE}, {Nigeria, NG}, {NorthernMariana, MP}, {NorthKorea, KP},
    {Norway, NO}, {Oman, OM}, {Pakistan, PK}, {Palau, PW}, {Palestine, PS}, {Panama, PA}, {PapuaNewGuinea, PG},
    {Paraguay, PY}, {Peru, PE}, {Philippines, PH}, {Poland, PL}, {Portugal, PT}, {PuertoRico, PR}, {Qatar, QA},
    {Romania, RO}, {Russia, RU}, {Rwanda, RW}, {SaintKittsandNevis, KN}, {SaintLucia, LC},
    {SaintVincentandtheGrenadines, VC}, {Samoa, WS}, {SanMarino, SM}, {SaoTomeandPrincipe, ST}, {SaudiArabia, SA},
    {Senegal, SN}, {Serbia, RS}, {Seychelles, SC}, {SierraLeone, SL}, {Singapore, SG}, {Slovakia, SK},
    {Slovenia, SI}, {SolomonIslands, SB}, {Somalia, SO}, {SouthAfrica, ZA}, {SouthKorea, KR}, {SouthSudan, SS},
    {Spain, ES}, {SriLanka, LK}, {Sudan, SD}, {Suriname, SR}, {Swaziland, SZ}, {Sweden, SE}, {Switzerland, CH},
    {Syria, SY}, {Tajikistan, TJ}, {Tanzania, TZ}, {Thailand, TH}, {Togo, TG}, {Tonga, TO}, {TrinidadandTobago, TT},
    {Tunisia, TN}, {Turkey, TR}, {Turkmenistan, TM}, {Tuvalu, TV}, {Uganda, UG}, {Ukraine, UA},
    {UnitedArabEmirates, AE}, {Uruguay, UY}, {USA, US}, {Uzbekistan, UZ}, {Vanuatu, VU}, {VaticanCity, VA},
    {Venezuela, VE}, {Vietnam, VN}, {WallisandFutuna, WF}, {Yemen, YE}, {Zambia, ZM}, {Zimbabwe, ZW}, {Curacao, CW},
    {Bermuda, BM},
    {England, GB}, {UK, GB}, {Burkina, BF}, {RussianFederation, RU}, {UnitedStates, US},
};
// clang-format on

/// The countries whose flag is not that of a code.
const std::map<Country, Sprite> kOwnFlags = {
    {England, "Flags/England"}, {Scotland, "Flags/Scotland"},     {Wales, "iso/_wales"},
    {Kosovo, "Flags/Kosovo"},   {WestIndies, "Flags/WestIndies"}, {NorthernIreland, "Flags/NorthernIreland"},
};

// Throws unless the code's value lies from AF to ZW in the enum's own order. Only the two ends are
// tested, so a code declared outside them is refused even if it has a row in `kCodes`.
void RequireCode(CountryCode code)
{
    if (code < AF || code > ZW)
        throw std::out_of_range("There is no country code " + EnumName(code));
}

// Builds a shirt whose collar and shoulders share one trim colour. Without the last argument only
// the collar is trimmed: India's shirt has one detail, Australia's has two, the collar and then
// `ShouldersShort`.
ShirtColours Shirt(uint32_t body, uint32_t trim, ShirtDetailImage shoulders = ShirtDetailImage::Collar)
{
    ShirtColours shirt{Color::FromRgb(body), {{ShirtDetailImage::Collar, Color::FromRgb(trim)}}};
    // The default stands for no shoulder detail; without this test the collar would be listed
    // twice.
    if (shoulders != ShirtDetailImage::Collar)
        shirt.ShirtSecondaryDetails.push_back({shoulders, Color::FromRgb(trim)});
    return shirt;
}

constexpr auto kStripe = ShirtDetailImage::ShouldersShort;
constexpr auto kSleeves = ShirtDetailImage::ShouldersLong;

// `GetShirtColours` returns references to this shirt, the default one and the table's entries, so
// all of them must live as long as the program.
const ShirtColours westIndiesShirtColours = Shirt(0x7A1730, 0xF5C21F, kStripe);
const ShirtColours defaultShirtColours = Shirt(0xF2EFE4, 0x142959);
// Keyed by the exact country. The West Indies need no row, as their shirt is chosen by code before
// this table is read.
const std::map<Country, ShirtColours> countryShirtColours = {
    {Afghanistan, Shirt(0x2460C8, 0xD1262E, kStripe)},
    {Australia, Shirt(0xF5C21F, 0x14663A, kStripe)},
    {Bangladesh, Shirt(0x0F6B47, 0xE0303C, kSleeves)},
    {England, Shirt(0x17295C, 0xD1262E, kStripe)},
    {India, Shirt(0x1F6FE0, 0xF58A1F)},
    {Ireland, Shirt(0x35B04F, 0x142959, kSleeves)},
    {Nepal, Shirt(0x1C3F9E, 0xD81E45, kSleeves)},
    {Netherlands, Shirt(0xF27A1A, 0x142959)},
    {NewZealand, Shirt(0x1A1C22, 0xD5DBE3)},
    {Pakistan, Shirt(0x14733C, 0xA6DB4B)},
    {Scotland, Shirt(0x4A2A8F, 0xF7F7F2, kStripe)},
    {SouthAfrica, Shirt(0x168A4A, 0xF5C21F, kSleeves)},
    {SriLanka, Shirt(0x1A3A9C, 0xF5C21F, kStripe)},
    {USA, Shirt(0x142959, 0xF7F7F2, kSleeves)},
    {Zimbabwe, Shirt(0xD1262E, 0xF5C21F)},
};

}

// Tries the country's own flag, then its code, then England's. UK has no flag of its own, so it
// takes the one for GB.
Sprite GetFlag(Country country)
{
    // This comes before the codes because England also has a row in `kCodes` and would otherwise
    // get the flag of GB.
    if (const auto own = kOwnFlags.find(country); own != kOwnFlags.end())
        return own->second;
    const auto* coded = std::ranges::find(kCodes, country, &CodedCountry::country);
    // The fallback calls this function once more and ends there, since England is in `kOwnFlags`.
    return coded == std::end(kCodes) ? GetFlag(England) : GetFlag(coded->code);
}

// Puts the code's letters in lower case behind a folder name, so that FR gives "iso/fr".
Sprite GetFlag(CountryCode code)
{
    // Checked before the name is built, so that a value outside the range never ends up in a
    // sprite's name.
    RequireCode(code);
    // The collection's Georgian flag needs clip paths.
    if (code == GE)
        return "Flags/Georgia";
    std::string name = EnumName(code);
    // `std::tolower` is undefined for most negative values, so each letter is taken as an unsigned
    // char.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return "iso/" + name;
}

// Goes from the language to a country and on to its flag: Catalan and Spanish both lead to Spain.
// A language that is not listed gets England's flag.
Sprite GetFlagForLanguage(GameLanguage language)
{
    static const std::map<GameLanguage, Country> homes = {
        {GameLanguage::Catalan, Spain},     {GameLanguage::Spanish, Spain},  {GameLanguage::French, France},
        {GameLanguage::German, Germany},    {GameLanguage::Italian, Italy},  {GameLanguage::Japanese, Japan},
        {GameLanguage::Korean, SouthKorea}, {GameLanguage::Polish, Poland},  {GameLanguage::Portuguese, Portugal},
        {GameLanguage::Russian, Russia},    {GameLanguage::Turkish, Turkey},
    };
    return GetFlag(homes.contains(language) ? homes.at(language) : England);
}

// The first row with the code wins, so GB gives England and not UK, and BF gives BurkinaFaso and
// not Burkina. A further name for a country therefore belongs after its main row.
Country GetCountryFromCode(CountryCode code)
{
    RequireCode(code);
    const auto* coded = std::ranges::find(kCodes, code, &CodedCountry::code);
    // A code within the range but without a row ends here, so callers have to test for
    // `Country::Count` before they use the result as a country.
    return coded == std::end(kCodes) ? Country::Count : coded->country;
}

// The code is asked first, so a West Indies nation gets the shared shirt whatever its country
// value. The country then picks its own shirt or the default.
const ShirtColours& GetShirtColours(Country country, CountryCode code)
{
    if (Nationality::IsWestIndies(code))
        return westIndiesShirtColours;
    const auto own = countryShirtColours.find(country);
    return own == countryShirtColours.end() ? defaultShirtColours : own->second;
}

}
