#pragma once

#include "foundation/text/GameLanguage.h"
#include "model/cards/Nationality.h"
#include "model/databases/club/ShirtColours.h"
#include "platform/scene/Sprite.h"

/// The flags and shirts of the countries. A look-up by code throws `std::out_of_range` for a value that is no code.
namespace presentation::UIFlags
{

/// England's for a value that is no country. A card shows the same flag.
scene::Sprite GetFlag(model::Country country);
scene::Sprite GetFlag(model::CountryCode code);
scene::Sprite GetFlagForLanguage(GameLanguage language);

/// `Country::Count` for a territory that is not among the game's countries.
model::Country GetCountryFromCode(model::CountryCode code);

/// The nations of the West Indies share one shirt, and so do all the countries without their own.
const model::ShirtColours& GetShirtColours(model::Country country, model::CountryCode code);

}
