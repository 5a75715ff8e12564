#include "backend/bots/Bots.h"
#include "backend/functions/Family.h"
#include "backend/functions/account/Accounts.h"
#include "backend/store/Store.h"
#include "backend/title/TitleDataPublisher.h"
#include "model/competitions/LeagueTeamData.h"
#include "model/competitions/LeagueUserData.h"
#include "model/save/SaveData.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

/// What anyone may read of a club.
bool IsPublic(std::string_view key)
{
    return std::ranges::count(SaveData::Entries(), key, &SaveData::Entry::name) > 0 ||
           key == CricketerCollection::KeyOf(0);
}

/// What only the owner may read. Every other record is the backend's own.
bool IsPersonal(std::string_view key)
{
    return key == TutorialPlayerData::kRecordName || key == TutorialPackUserData::kRecordName ||
           key == LeagueTeamData::kRecordName || key == GDPR_DeletionUserData::kRecordName;
}

UserDataEntries EntriesOf(const Bot& bot, std::span<const std::string> keys)
{
    const auto save = bot.BuildSave();
    // Its profile counts the titles that the championships board ranks it by.
    save->leagueUserData = std::make_shared<LeagueUserData>();
    save->leagueUserData->championshipWins = bot.ChampionshipWins();
    UserDataEntries entries = save->ToEntries();
    entries[CricketerCollection::KeyOf(0)] = Serialise(CricketerCollection{save->squadUserData->players});
    std::erase_if(entries, [&](const auto& entry) { return !ContainsElement(keys, entry.first); });
    return entries;
}

GetUserDataResult GetUserReadOnlyData(Career& career, const GetUserDataRequest& request)
{
    if (request.PlayFabId.empty() || request.PlayFabId == career.id())
    {
        // The entries come straight from the store, which has yet to hear of a day that has just turned.
        career.Finish();
        return {ReadableEntries(career, request.Keys)};
    }
    if (const Bot* bot = Bots::Find(request.PlayFabId))
        return {EntriesOf(*bot, request.Keys)};

    RequireKnownAccount(career.world(), request.PlayFabId);
    Career other(career.world(), request.PlayFabId);
    return {ReadableEntries(other, Where(request.Keys, IsPublic))};
}

GetTimeResult GetTime(World& world)
{
    return {world.now};
}

GetTitleDataResult GetTitleData(Career&, const GetTitleDataRequest& request)
{
    return {TitleDataPublisher::Deliver(request.Keys)};
}

GetUserInventoryResult GetUserInventory(Career& career)
{
    return career.wallet().Inventory();
}

/// Everything that the game shows is shipped with it, so the backend holds no files.
GetContentDownloadUrlResult GetContentDownloadUrl(Career&)
{
    throw CallError(BackendErrorCode::ContentNotFound, "The backend has no such file");
}

}

UserDataEntries ReadableEntries(Career& owner, std::span<const std::string> keys)
{
    UserDataEntries entries;
    for (const std::string& key : keys)
        if (IsPublic(key) || IsPersonal(key))
            if (auto json = owner.world().store.ReadEntry(owner.id(), key))
                entries[key] = std::move(*json);
    return entries;
}

void RegisterDataReads(Handlers& handlers)
{
    handlers.AddPublic<ClientCall::GetTime>(GetTime);
    handlers.Add<ClientCall::GetTitleData>(GetTitleData, Needs::Login);
    handlers.Add<ClientCall::GetUserReadOnlyData>(GetUserReadOnlyData, Needs::Login);
    handlers.Add<ClientCall::GetUserInventory>(GetUserInventory, Needs::Login);
    handlers.Add<ClientCall::GetContentDownloadUrl>(GetContentDownloadUrl, Needs::Login);
    handlers.Add<AzureFunction::GetFinancesUserData>(ReadRecord<FinancesUserData>);
}

}
