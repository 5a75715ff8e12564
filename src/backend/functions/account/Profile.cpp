/*
 * Builds the profile that a viewer gets of a player or a bot, and stores the account fields that
 * players set for themselves. WholeProfile gathers everything from the account or the bot, and
 * ProfileOf then blanks what was not asked for or is for the owner alone. Leaderboards and login
 * take their profiles from ProfileOf too. The update calls check a value before they write it to
 * the account.
 */
#include "backend/bots/Bots.h"
#include "backend/career/Account.h"
#include "backend/functions/Family.h"
#include "backend/functions/account/Accounts.h"
#include "backend/store/Store.h"
#include "foundation/text/GameLanguage.h"
#include "model/databases/ProfaneUtility.h"
#include "model/text/ProfileCountry.h"
#include "platform/core/Hashing.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

// The result still holds the owner's payments and push registration, so it should reach a client
// only through ProfileOf.
PlayerProfile WholeProfile(Career& owner)
{
    const Account& account = owner.Read<Account>();
    // The amount paid is cut to whole dollars: 1299 cents give 12.
    PlayerProfile profile{
        .PlayerId = owner.id(),
        .DisplayName = account.displayName,
        .Created = account.created,
        .LastLogin = account.lastLogin,
        .Locations = std::vector<PlayerProfile::Location>{{account.location}},
        .Tags = std::vector<PlayerProfile::Tag>(),
        .TotalValueToDateInUSD = static_cast<int>(account.centsPaid / 100),
    };
    // Either tag may be missing, so a tag's place in the list does not tell its kind; the
    // "Language_" prefix does.
    for (const std::string& tag : {account.languageTag, account.countryTag})
        if (!tag.empty())
            profile.Tags->push_back({tag});
    if (!account.pushTokenHash.empty())
        profile.PushNotificationRegistrations = {account.pushTokenHash};
    return profile;
}

PlayerProfile WholeProfile(Career& viewer, const std::string& accountID)
{
    // The viewer's own profile is read through the Career that the call already works on, not
    // through a second one for the same account.
    if (accountID == viewer.id())
        return WholeProfile(viewer);
    // Bots have no account in the store, so they must be looked up before a Career is opened for
    // the id.
    if (const Bot* bot = Bots::Find(accountID))
        return bot->BuildProfile(viewer.now());

    RequireKnownAccount(viewer.world(), accountID);
    Career other(viewer.world(), accountID);
    return WholeProfile(other);
}

GetPlayerProfileResult GetPlayerProfile(Career& career, const GetPlayerProfileRequest& request)
{
    return {ProfileOf(career, request.PlayFabId.empty() ? career.id() : request.PlayFabId, request.Constraints)};
}

Nothing UpdateDisplayName(Career& career, const UpdateDisplayNameRequest& request)
{
    Require(ProfaneUtility::IsAllowableUserName(request.DisplayName) == ProfaneUtility::Result::Okay,
            "The name is not allowed");
    career.Edit<Account>().displayName = request.DisplayName;
    return {};
}

Nothing UpdateLanguageTag(Career& career, const RequestSetLanguageTag& request)
{
    SetLanguageTag(career, request.languageTag);
    return {};
}

Nothing UpdateCountryTag(Career& career, const RequestSetCountryTag& request)
{
    // No table of tags is kept: the tag of each country is built and compared, so only an exact
    // match passes.
    const auto isItsTag = [&](Country country) { return MakeCountryTag(country) == request.countryTag; };
    Require(std::ranges::any_of(EnumValues<Country>(), isItsTag), "The tag names no country");
    career.Edit<Account>().countryTag = request.countryTag;
    return {};
}

// Both push calls end here and share one field, so the latest token replaces the earlier one. Only
// its hash is stored.
Nothing RegisterPushToken(Career& career, std::string_view token)
{
    Require(!token.empty(), "The token is empty");
    career.Edit<Account>().pushTokenHash = ToHex(Sha256(token));
    return {};
}

Nothing RegisterForPushNotifications(Career& career, const PushRegistrationRequest& request)
{
    return RegisterPushToken(career, request.DeviceToken);
}

Nothing SetFirebaseToken(Career& career, const SetFirebaseTokenRequest& request)
{
    return RegisterPushToken(career, request.token);
}

}

// Bots count as known accounts, although the store does not have them.
void RequireKnownAccount(World& world, std::string_view accountID)
{
    if (!Bots::Find(accountID) && !world.store.HasAccount(accountID))
        throw CallError(BackendErrorCode::InvalidAccount, "There is no such account");
}

void SetLanguageTag(Career& career, const std::string& tag)
{
    // A language whose enum name is English is matched by "Language_English" and by no other
    // spelling.
    const auto isItsTag = [&](GameLanguage language) { return "Language_" + EnumName(language) == tag; };
    Require(std::ranges::any_of(Localisation::supportedLanguages, isItsTag),
            "The tag names none of the game's languages");
    career.Edit<Account>().languageTag = tag;
}

std::shared_ptr<PlayerProfile> ProfileOf(Career& viewer, const std::string& accountID, const ProfileConstraints& wanted)
{
    // The profile is built afresh for each call, so blanking its members changes no record.
    const auto profile = std::make_shared<PlayerProfile>(WholeProfile(viewer, accountID));
    // A hidden member goes back to its default value, whatever its type.
    const auto keepIf = []<class Member>(bool isShown, Member& member) {
        if (!isShown)
            member = Member();
    };
    keepIf(wanted.ShowDisplayName, profile->DisplayName);
    keepIf(wanted.ShowCreated, profile->Created);
    keepIf(wanted.ShowLastLogin, profile->LastLogin);
    keepIf(wanted.ShowLocations, profile->Locations);
    keepIf(wanted.ShowTags, profile->Tags);
    // Payments and push registrations are shown to their owner alone, even when another viewer
    // asks for them.
    keepIf(wanted.ShowTotalValueToDateInUsd && accountID == viewer.id(), profile->TotalValueToDateInUSD);
    keepIf(wanted.ShowPushNotificationRegistrations && accountID == viewer.id(),
           profile->PushNotificationRegistrations);
    return profile;
}

void RegisterProfile(Handlers& handlers)
{
    handlers.Add<ClientCall::GetPlayerProfile>(GetPlayerProfile, Needs::Login);
    handlers.Add<ClientCall::UpdateUserTitleDisplayName>(UpdateDisplayName, Needs::Login);
    handlers.Add<ClientCall::AndroidDevicePushNotificationRegistration>(RegisterForPushNotifications, Needs::Login);
    handlers.Add<AzureFunction::SetFirebaseToken>(SetFirebaseToken, Needs::Login);
    handlers.Add<AzureFunction::UpdateLanguageTag>(UpdateLanguageTag, Needs::Login);
    handlers.Add<AzureFunction::UpdateCountryTag>(UpdateCountryTag, Needs::Login);
}

}
