#pragma once

#include "app/App.h"
#include "model/team/PlayerProfile.h"
#include "model/text/ProfileCountry.h"
#include "ui/UiTest.h"

/// A window over a career whose account profile names the club's country, as the founding and the editing of a club
/// read and write it.
struct ClubProfileTest : UiTest
{
    void SetCountry(model::Country country) const
    {
        auto& profile = app().client.playfabAccountManager.playerProfile;
        if (!profile)
            profile = std::make_shared<model::PlayerProfile>();
        if (!profile->Tags)
            profile->Tags.emplace();
        model::SetCountryTag(*profile, country);
    }

    model::Country ProfileCountry() const
    {
        return model::GetCountryEnum(app().client.playfabAccountManager.playerProfile.get());
    }
};
