#pragma once

#include "model/cards/Nationality.h"

#include <string>
#include <string_view>

namespace model
{

struct NamesDatabase;

/// Makes up a name that suits a nationality. It depends only on the seed and the nationality, so every device shows
/// the same name for the same person without storing it.
class NameGenerator
{
public:
    explicit NameGenerator(const NamesDatabase& names) : mNames(names) {}

    /// A first name, a blank and a surname. Where a pool is missing or empty, the seed itself.
    std::string GetFullName(std::string_view seed, Country nationality) const;

private:
    const NamesDatabase& mNames;
};

}
