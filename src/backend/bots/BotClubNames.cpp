/*
 * Pairs a town with a nickname to give a bot its club name, and takes the club's country from the
 * town. One index walks two constant tables of different lengths, so the order and length of the
 * tables decide the names, and nothing is drawn or stored. The roster in Bots.cpp passes a bot's
 * place in the design data as the index and takes the country as the bot's own.
 */
#include "backend/bots/BotClubNames.h"

#include <numeric>

namespace backend
{
namespace
{

using enum model::Country;

struct Town
{
    const char* name;
    model::Country country;
};

// clang-format off
constexpr Town kTowns[] = {
    {"Alleppey", India}, {"Whitby", England}, {"Ballarat", Australia}, {"Sialkot", Pakistan}, {"Nelson", NewZealand},
    {"Mysuru", India}, {"Knysna", SouthAfrica}, {"Matara", SriLanka}, {"Ludlow", England}, {"Bogra", Bangladesh},
    {"Shimla", India}, {"Albany", Australia}, {"Oistins", Barbados}, {"Mutare", Zimbabwe}, {"Kendal", England},
    {"Udaipur", India}, {"Sukkur", Pakistan}, {"Timaru", NewZealand}, {"Mildura", Australia}, {"Oban", Scotland},
    {"Madurai", India}, {"Upington", SouthAfrica}, {"Negombo", SriLanka}, {"Penzance", England}, {"Sligo", Ireland},
    {"Jodhpur", India}, {"Broome", Australia}, {"Gilgit", Pakistan}, {"Jessore", Bangladesh}, {"Negril", Jamaica},
    {"Siliguri", India}, {"Hexham", England}, {"Rotorua", NewZealand}, {"Delft", Netherlands}, {"Herat", Afghanistan},
    {"Kolhapur", India}, {"Esperance", Australia}, {"Hermanus", SouthAfrica}, {"Tenby", Wales}, {"Ilam", Nepal},
    {"Shillong", India}, {"Malvern", England}, {"Chitral", Pakistan}, {"Badulla", SriLanka}, {"Kariba", Zimbabwe},
    {"Puri", India}, {"Dubbo", Australia}, {"Oamaru", NewZealand}, {"Rangpur", Bangladesh}, {"Bartica", Guyana},
    {"Hampi", India}, {"Cromer", England}, {"Clarens", SouthAfrica}, {"Larkana", Pakistan}, {"Kelso", Scotland},
    {"Munnar", India}, {"Burnie", Australia}, {"Bamyan", Afghanistan}, {"Kinsale", Ireland}, {"Rye", England},
    {"Ooty", India},
};

// There are 61 towns and 37 nicknames. A longer or shorter list shifts the remainder for the
// indexes past its end, and so renames those clubs.
constexpr const char* kNicknames[] = {
    "Otters", "Comets", "Wanderers", "Kestrels", "Mariners", "Badgers", "Cavaliers", "Monsoons", "Foxes", "Pilgrims",
    "Cobras", "Lanterns", "Ramblers", "Ospreys", "Drifters", "Bison", "Corsairs", "Larks", "Nomads", "Rhinos",
    "Tempest", "Magpies", "Yorkers", "Geckos", "Pioneers", "Herons", "Sentinels", "Wasps", "Rovers", "Mongooses",
    "Quicks", "Stags", "Voyagers", "Ibises", "Miners", "Lynx", "Spinners",
};
// clang-format on

// So the pairs do not repeat until every one has been used.
static_assert(std::gcd(std::size(kTowns), std::size(kNicknames)) == 1);

}

model::Team::ClubName BotClubName(int index)
{
    // The tables wrap separately: index 0 gives "Alleppey Otters", index 37 "Hermanus Otters" and
    // index 61 "Alleppey Pioneers". The first pair to come back is at index 61 * 37 = 2257.
    const Town& town = kTowns[index % std::size(kTowns)];
    return {std::string(town.name) + " " + kNicknames[index % std::size(kNicknames)], town.country};
}

}
