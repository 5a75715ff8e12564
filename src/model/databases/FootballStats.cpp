/*
 * Supplies fixed pools of names: club names by country, and first and last names for managers.
 * Each function returns a reference to, or a view of, static data, so callers may keep the result
 * but can't change it. Nothing is drawn here; choosing a name is up to the caller.
 */
#include "model/databases/FootballStats.h"

namespace model::FootballStats
{

const OrderedMap<Country, std::vector<std::string_view>>& teamNames()
{
    // Built once, on the first call, and the language makes that thread-safe. The views point at
    // string literals, so they stay valid for the whole run. A country without an entry has no key
    // at all, not an empty list, so a lookup must allow for that. Pakistan has a single name, so
    // two clubs from there can't get different ones from this pool.
    static const OrderedMap<Country, std::vector<std::string_view>> names = {
        {Country::India,
         {"Andaman Avengers", "Andhra Allies",   "Amritsar Avians",  "Arunachal Stars",  "Anantnag Anchor",
          "Ruby Archers",     "Agra Avatars",    "Bangalore Blaze",  "Buccaneers",       "Bengaluru Bats",
          "Bhopal Bandits",   "Bihar Banshees",  "Chandigarh Clash", "Chennai Champs",   "CG Captains",
          "The Cyclones",     "Dadra Daze",      "Daman Deities",    "Deccan Devils",    "Dehradun Danger",
          "Delhi Ducks",      "Diu Dynamos",     "The Gladiators",   "Goa Galleons",     "Guwahati Glint",
          "Gujarat Golems",   "Gorakhpur Gurus", "Haladi Heralds",   "Haryana Heroics",  "Haldwani Hake",
          "Himachal Hawks",   "Hyderabad Hype",  "Jaipur Jackals",   "Jammu Jugglers",   "JH Juggernauts",
          "Kochi Kites",      "KA Knights",      "JK Knockouts",     "Koz Komodos",      "Kerala Kings",
          "Ludhiana Lancers", "LD Llamas",       "Madras Movers",    "Mamunuru Mob",     "MH Monarchs",
          "Mogili Maestros",  "MN Mavericks",    "ML Mahouts",       "Masula Majestics", "Mizoram Magic",
          "MAN Marvels",      "Mumbai Monsters", "Nasik Nomads",     "NL Navigators",    "Nicobar Ninjas",
          "Ongole Ogres",     "Odisha Owls",     "Orissa Outlaws",   "PY Powerhouses",   "Pune Punishers",
          "Punjab Prowess",   "Patna Prowlers",  "Raipur Raptors",   "Rohtak Rhythms",   "Rajasthan Riot",
          "Satna Strikers",   "Sikkim Sultans",  "Sundri Stallions", "Tonk Terrors",     "Tamil Thrashers",
          "Telangana Titans", "Thar Thunder",    "Tripura Tigers",   "UK Upstarts",      "Ujjain Uproar",
          "Vidarbha Vipers"}},
        {Country::Pakistan, {"Arifwala Apes"}},
        {Country::NewZealand, {"Auckland Angels"}},
        {Country::Germany, {"Berlin Brutes"}},
        {Country::Barbados, {"Bairds Badgers"}},
        {Country::Australia, {"Byron Bay Sharks", "Perth Parrots"}},
        {Country::SouthAfrica, {"Cape Town Cabal"}},
        {Country::Bangladesh, {"Dhaka Dinosaurs"}},
        {Country::UnitedArabEmirates, {"Dubai Drifters"}},
        {Country::England, {"Eton Excitements", "Gatwick Gophers", "Oxford Oceans"}},
        {Country::SriLanka, {"Galkissa Gorillas"}},
        {Country::Zimbabwe, {"Harare Herons"}},
        {Country::Canada, {"Toronto Tyrants"}},
    };
    return names;
}

std::span<const std::string_view> randomManagerFirstName()
{
    // "Harry" is listed twice, so an even draw picks it 2 times in 21, twice as often as any other
    // name.
    static constexpr std::string_view kNames[] = {"Bob",    "Laurence", "Eric",  "Harry",  "Dougie", "Martin", "Alex",
                                                  "Hector", "Rolando",  "Max",   "Harry",  "Luke",   "Billy",  "Jose",
                                                  "Juan",   "Mauricio", "Frank", "Steven", "Mark",   "Sam",    "Ron"};
    // The span doesn't own the names. It stays valid because the array is static; an ordinary
    // local array would be gone on return.
    return kNames;
}

std::span<const std::string_view> randomManagerLastName()
{
    // The array takes its size from the list, so a name can be added without changing a count.
    // With the 20 different first names above, these 19 make 380 different full names.
    static constexpr std::string_view kNames[] = {
        "Thomas",  "Lloyd",       "Cooper", "Hunter", "Macdonald", "Kennedy", "Harris",  "Morillo", "Almeida", "Dumont",
        "Chapman", "Ferris-Hale", "Clark",  "Murphy", "Harley",    "Kent",    "Windsor", "Smith",   "Johnson"};
    return kNames;
}

}
