#pragma once

#include "model/cards/Nationality.h"
#include "platform/core/Signal.h"

namespace client
{

class Client;

/// Tells the backend the player's language and country whenever `Localisation` announces one.
class PlayerTags
{
public:
    explicit PlayerTags(Client& client);

    /// The player's profile has taken a new country.
    Signal<model::Country> OnCountryChanged;

private:
    void SendCountry(model::Country country);

    Client& mClient;
    Lifetime mLifetime;
};

}
