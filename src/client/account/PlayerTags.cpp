/*
 * Forwards language and country announcements to the backend and keeps the local profile's country
 * in step. The language goes out only while logged in; the country is sent without that check.
 */
#include "client/account/PlayerTags.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "foundation/text/Localisation.h"
#include "model/text/ProfileCountry.h"

namespace client
{

PlayerTags::PlayerTags(Client& client) : mClient(client)
{
    Localisation::OnLanguageTag().Connect(mLifetime, [this](const Localisation::LanguageTag& tag) {
        if (mClient.playfabAccountManager.IsLoggedIn())
            Execute<AzureFunction::UpdateLanguageTag>({{}, tag.languageTag, tag.systemLanguage, tag.languageCode});
    });
    Localisation::OnCountryTag().Connect(mLifetime,
                                         [this](int country) { SendCountry(static_cast<model::Country>(country)); });
}

void PlayerTags::SendCountry(model::Country country)
{
    Execute<AzureFunction::UpdateCountryTag>({{}, model::MakeCountryTag(country)});

    auto& profile = mClient.playfabAccountManager.playerProfile;
    if (!profile)
    {
        // A country may arrive before any login has supplied a profile, so one is made with an
        // empty tag list.
        profile = std::make_shared<model::PlayerProfile>();
        profile->Tags.emplace();
    }
    // Listeners hear of it only when SetCountryTag returns true.
    if (model::SetCountryTag(*profile, country))
        OnCountryChanged(country);
}

}
