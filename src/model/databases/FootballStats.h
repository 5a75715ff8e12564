#pragma once

#include "foundation/util/OrderedMap.h"
#include "model/cards/Nationality.h"

#include <span>
#include <string_view>
#include <vector>

/// The names from which a new club and its manager get theirs.
namespace model::FootballStats
{

const OrderedMap<Country, std::vector<std::string_view>>& teamNames();
std::span<const std::string_view> randomManagerFirstName();
std::span<const std::string_view> randomManagerLastName();

}
