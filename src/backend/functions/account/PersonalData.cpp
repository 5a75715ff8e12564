/*
 * Stores a contact address, exports an account's records as JSON, and schedules or withdraws the
 * account's deletion. A deletion request only writes a due time into the career;
 * DeleteDueAccounts, which login runs before it looks up the credential, removes the accounts
 * whose time has come.
 */
#include "backend/career/Account.h"
#include "backend/functions/Family.h"
#include "backend/functions/account/Accounts.h"
#include "backend/store/Store.h"
#include "foundation/text/EmailAddress.h"

namespace backend
{

using namespace contract;

namespace
{

constexpr int kExportIndent = 2;

// Export and deletion both take the name from here, so that deletion finds the file.
std::string ExportFileOf(const std::string& accountID)
{
    return "personal-data-" + accountID + ".json";
}

Nothing SetContactEmail(Career& career, const ContactEmailRequest& request)
{
    const std::string& address = request.EmailAddress;
    Require(IsPlainEmailAddress(address), "That is no e-mail address");
    career.Edit<Account>().contactEmail = address;
    return {};
}

/// The backend sends no mail: the copy goes into the data folder.
Nothing ExportAccount(Career& career)
{
    // The entries below are read straight from the store, so the career's pending edits have to
    // reach it first.
    career.Finish();
    Json copy = Json::Object{{"accountID", career.id()}};
    try
    {
        // Each entry is parsed so that it nests in the copy as JSON and not as one quoted string.
        for (const auto& [name, json] : career.world().store.ReadEntries(career.id()))
            copy.Set(name, Json::Parse(json));
        career.world().folder.Write(ExportFileOf(career.id()), copy.Dump(kExportIndent));
    }
    catch (const std::runtime_error& failure)
    {
        throw CallError(BackendErrorCode::StorageFailure, std::string("The export failed: ") + failure.what());
    }
    return {};
}

GDPR_DeletionUserData RequestDeletion(Career& career)
{
    GDPR_DeletionUserData& request = career.Edit<GDPR_DeletionUserData>();
    // A repeated request keeps the first due time, so asking again does not postpone the deletion.
    if (request.deletionTimestamp <= 0)
        request.deletionTimestamp = ToTicks(career.now() + tuning::kDeletionGracePeriod);
    return request;
}

GDPR_DeletionUserData WithdrawDeletion(Career& career)
{
    return career.Edit<GDPR_DeletionUserData>() = {};
}

/// The same, for the older dialog, which reads no answer.
template <auto Handler>
Nothing WithoutAnswer(Career& career)
{
    Handler(career);
    return {};
}

}

void DeleteDueAccounts(World& world)
{
    for (const std::string& id : world.store.Accounts())
    {
        // The temporary Career ends with this statement, before its account is deleted.
        const int64_t due = Career(world, id).Read<GDPR_DeletionUserData>().deletionTimestamp;
        // Zero or less means that no deletion is pending. A due time equal to the present has
        // come.
        if (due <= 0 || due > ToTicks(world.now))
            continue;
        world.store.DeleteAccount(id);
        world.folder.Remove(ExportFileOf(id));
    }
}

void RegisterPersonalData(Handlers& handlers)
{
    handlers.Add<ClientCall::AddOrUpdateContactEmail>(SetContactEmail, Needs::Login);
    handlers.Add<AzureFunction::GDPR_ExportAccount>(ExportAccount, Needs::Login);
    handlers.Add<AzureFunction::GDPR_RequestAccountDeletion>(RequestDeletion, Needs::Login);
    handlers.Add<AzureFunction::GDPR_CancelAccountDeletionRequest>(WithdrawDeletion, Needs::Login);
    handlers.Add<AzureFunction::GDPR_DeleteAccount>(WithoutAnswer<RequestDeletion>, Needs::Login);
    handlers.Add<AzureFunction::GDPR_RemoveDeletionRequest>(WithoutAnswer<WithdrawDeletion>, Needs::Login);
}

}
