/*
 * Makes up a person's full name from a seed text and a nationality. The seed's hash starts a
 * random stream, which picks one name pool for the surname and another for the first name; the
 * hash itself then picks a name from each. `DrawPool` looks in the mixtures first and asks
 * `SinglePool` for nationalities that are not there. Since chance comes from the hash alone, a
 * seed keeps its name as long as the tables and the order of draws stay the same.
 */
#include "model/databases/NameGenerator.h"

#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "foundation/util/TextHash.h"
#include "model/databases/LoadDatabase.h"
#include "model/databases/NamesDatabase.h"
#include "model/databases/Rows.h"

namespace model
{
namespace
{

using enum Country;

/// A nationality whose names come from several pools.
struct Mixture
{
    Country nationality;
    // From 0 to 1. What remains goes to `second`, or is halved between `second` and `third`.
    float chanceOfFirst;
    Country first;
    Country second;
    /// Where there is a third, a coin decides between it and the second.
    std::optional<Country> third = {};
};

// The pools named here are used as they stand and not looked up again. Aruba's second pool is
// therefore Colombia itself, although `SinglePool` sends a Colombian to Spain. Saint Kitts and
// Nevis draws Ireland with 0.25, and France and Jamaica with 0.375 each.
constexpr Mixture kMixtures[] = {
    {Aruba, 0.5f, Netherlands, Colombia},
    {Bahamas, 0.5f, England, Jamaica},
    {Canada, 0.7f, England, France},
    {CentralAfricanRepublic, 0.5f, Kenya, France},
    {Cyprus, 0.5f, Turkey, Greece},
    {Guinea, 0.5f, France, Niger},
    {HongKong, 0.6f, China, HongKong},
    {IvoryCoast, 0.5f, France, Niger},
    {Macedonia, 0.5f, Albania, Turkey},
    {Malawi, 0.5f, Niger, Jamaica},
    {Mali, 0.5f, France, Niger},
    {Malta, 0.5f, England, Italy},
    {MarshallIslands, 0.5f, England, Tuvalu},
    {Mexico, 0.5f, Mexico, Spain},
    {NewZealand, 0.25f, NewZealand, Australia},
    {SaintKittsandNevis, 0.25f, Ireland, France, Jamaica},
    {Seychelles, 0.75f, France, England},
    {Singapore, 0.75f, China, Malaysia},
    {Suriname, 0.33f, Netherlands, India, Kenya},
    {UK, 0.75f, England, Scotland},
    {Uruguay, 0.75f, Spain, Uruguay},
    {Venezuela, 0.75f, Spain, Venezuela},
};

/// The pool of a nationality that has just one: its own, unless it borrows another.
Country SinglePool(Country nationality)
{
    // Listed by lender: the country on the left gives its names to those on the right. Scotland
    // thus gets England, while England, on no right-hand side, falls through and gets itself.
    static const std::pair<Country, std::vector<Country>> kBorrowers[] = {
        {Angola, {CapeVerde, EquatorialGuinea, GuineaBissau, Mozambique, Namibia, SaoTomeandPrincipe}},
        {Denmark, {FaroeIslands, Greenland}},
        {Egypt,
         {Algeria, Bahrain,    Chad, Comoros,   Djibouti, Eritrea,     Iraq,    Jordan, Kuwait,  Lebanon,
          Libya,   Mauritania, Oman, Palestine, Qatar,    SaudiArabia, Somalia, Syria,  Tunisia, UnitedArabEmirates,
          Yemen}},
        {England, {Belize, Dominica, Guyana, SaintLucia, SaintVincentandtheGrenadines, Scotland, Wales}},
        {France,
         {Benin, Burkina, BurkinaFaso, Cameroon, Congo, FrenchGuiana, Gabon, Haiti, Luxembourg, Madagascar, Mauritius,
          Monaco, NewCaledonia, Vanuatu, WallisandFutuna}},
        {Germany, {Liechtenstein}},
        {India, {Bangladesh, Maldives}},
        {Iran, {Afghanistan}},
        {Italy, {SanMarino, VaticanCity}},
        {Jamaica,
         {AntiguaandBarbuda, Barbados, CaymanIslands, Grenada, Liberia, Montserrat, PapuaNewGuinea, Samoa,
          TrinidadandTobago}},
        {Kenya,
         {CongoDemocraticRepublicof, Rwanda, Senegal, SierraLeone, SouthSudan, Sudan, Swaziland, Tanzania, Togo, Uganda,
          Zambia, Zimbabwe}},
        {Malaysia, {Brunei}},
        {Niger, {Burundi, Gambia, Ghana, Lesotho, Nigeria}},
        {Philippines, {NorthernMariana}},
        {Portugal, {EastTimor}},
        {Romania, {Moldova}},
        {Russia, {Azerbaijan, Belarus, Kyrgyzstan, RussianFederation, Uzbekistan}},
        {Serbia, {Montenegro}},
        {SouthAfrica, {Botswana}},
        {Spain,
         {Andorra, Bolivia, Chile, Colombia, CostaRica, Cuba, DominicanRepublic, Ecuador, ElSalvador, Guatemala,
          Honduras, Nicaragua, Panama, Paraguay, Peru, PuertoRico}},
        {Thailand, {Laos}},
        {Turkmenistan, {Tajikistan}},
        {Tuvalu, {Fiji, Micronesia, Nauru, Palau, SolomonIslands, Tonga}},
        {USA, {Guam, UnitedStates}},
    };
    // Depends on the order of the enum: a country placed after `Zimbabwe` gets English names,
    // whatever the list above says, unless it has a mixture.
    if (nationality > Zimbabwe)
        return England;
    for (const auto& [pool, borrowers] : kBorrowers)
        if (ContainsElement(borrowers, nationality))
            return pool;
    return nationality;
}

Country DrawPool(Country nationality, Random& random)
{
    const Mixture* mixture =
        Find(kMixtures, [nationality](const Mixture& row) { return row.nationality == nationality; });
    if (!mixture)
        return SinglePool(nationality);
    // The comparison is strict. For Canada, a draw of 0.65 gives England and one of exactly 0.7f
    // gives France.
    if (RandomUtility::GetRandom01(random) < mixture->chanceOfFirst)
        return mixture->first;
    // The coin is flipped only if there is a third pool. The number of draws used thus varies from
    // none to two, which shifts what the next call on the same stream gets.
    return !mixture->third || RandomUtility::GetCoinFlip(random) ? mixture->second : *mixture->third;
}

}

DEFINE_DATABASE(NamesDatabase, nameDatabase, "Databases/NamesDatabase");

// Gives null, after logging an error, when the country has no row. Otherwise the pointer refers
// into this table and is valid as long as the table is.
const NamesDatabase::NationalityNameEntry* NamesDatabase::FindNamesForCountry(Country country) const
{
    const auto* pool = FindRow(nationalityNameEntries, &NationalityNameEntry::country, country);
    if (!pool)
        Debug::LogError("No names for the country" + EnumName(country));
    return pool;
}

std::string NameGenerator::GetFullName(std::string_view seed, Country nationality) const
{
    const int32_t hash = TextHash(seed);
    Random poolDraws(hash);
    // The two pools are drawn separately, so a Canadian can get a French first name with an
    // English surname. Both calls share one stream, so swapping them would change the names that
    // existing seeds give.
    const auto* surnamePool = mNames.FindNamesForCountry(DrawPool(nationality, poolDraws));
    const auto* firstNamePool = mNames.FindNamesForCountry(DrawPool(nationality, poolDraws));
    // Without both pools, or with an empty list in either, the seed itself serves as the name.
    // This also keeps empty lists away from `GetRandomElement`.
    if (!surnamePool || !firstNamePool || surnamePool->surnames.empty() || firstNamePool->maleFirstNames.empty())
        return std::string(seed);
    // Both picks use the hash rather than `poolDraws`, so they don't depend on how many draws the
    // pools took.
    return GetRandomElement(firstNamePool->maleFirstNames, hash) + " " + GetRandomElement(surnamePool->surnames, hash);
}

}
