/*
 * Answers each request inside one store transaction. `Handle` opens it through `InTransaction`,
 * `Dispatch` finds the handler and checks the session where one is needed, and `RunForPlayer`
 * readies the career before the handler sees it. Failures travel as exceptions past the commit,
 * and `Handle` turns each kind into an error answer. The recent call ids and the career of lost
 * credentials are held in memory, and change only after a commit.
 */
#include "backend/Server.h"

#include "backend/Refusal.h"
#include "backend/Tuning.h"
#include "backend/career/Account.h"
#include "backend/career/Career.h"
#include "backend/career/Soundness.h"
#include "backend/functions/Families.h"
#include "backend/store/StoreError.h"
#include "contract/ExecuteFunction.h"
#include "contract/ServerFunctions.h"
#include "foundation/util/Debug.h"
#include "foundation/util/TextHash.h"

namespace backend
{

using namespace contract;

namespace
{

/// The model's own few draws come from the thread's shared generator. For the length of a call that is a seeded one,
/// so that a call neither depends on the game's draws nor disturbs them.
class SeededModelDraws
{
public:
    // The exchange hands back the former generator, which the destructor restores even when the
    // handler throws.
    explicit SeededModelDraws(int32_t seed) : mFormer(std::exchange(RandomUtility::rng(), Random(seed))) {}
    SeededModelDraws(const SeededModelDraws&) = delete;
    ~SeededModelDraws() { RandomUtility::rng() = mFormer; }

private:
    Random mFormer;
};

Json RunForPlayer(const Handlers::Handler& handler, World& world, const std::string& accountID, const Json& request)
{
    // The same account at the same time gives the same draws. Declared before the career, the
    // guard covers `CatchUp` as well as the handler.
    const SeededModelDraws draws(TextHash(accountID + std::to_string(ToTicks(world.now))));
    Career career(world, accountID);
    career.CheckWhole();
    // With `Needs::Login` an account without a career passes, so `CatchUp` must cope with one that
    // does not exist. `Career::Finish` is not called here because the wrapper made by
    // `Handlers::Add` does it.
    Require(handler.needs != Needs::Career || career.exists(), "The account has no career");
    career.CatchUp();
    return handler.forPlayer(career, request);
}

}

namespace
{

CareerFault FaultOf(StoreError::Kind kind)
{
    switch (kind)
    {
        using enum StoreError::Kind;
    case Newer:
        return CareerFault::Newer;
    case DiskFull:
        return CareerFault::DiskFull;
    case InUse:
        return CareerFault::InUse;
    case Inaccessible:
        return CareerFault::Inaccessible;
    case Damaged:
        // Leaves the switch, so that a kind without a case of its own is also reported as damaged.
        break;
    }
    return CareerFault::Damaged;
}

}

BackendError ErrorOfStore(const StoreError& failure, const Backups& backups, const std::string& operation)
{
    BackendError error{.code = BackendErrorCode::StorageFailure, .message = failure.what(), .operation = operation};
    error.careerFault = FaultOf(failure.kind);
    error.careerFile = failure.file.string();
    // Only damage changes the code and looks for a backup. A full disk, for example, stays
    // `StorageFailure` with the fault `DiskFull` and no `backupDay`.
    if (failure.kind == StoreError::Kind::Damaged)
    {
        error.code = BackendErrorCode::CareerDamaged;
        if (const auto copy = backups.NewestSound())
            error.backupDay = Backups::DayOf(*copy);
    }
    return error;
}

namespace
{

/// The answer to a call whose handler broke down.
BackendAnswer Breakdown(const BackendRequest& request, const std::exception& failure)
{
    Debug::LogWarningFormat("The backend failed in {}: {}", request.operation, failure.what());
    // A function's failure goes out inside an ordinary envelope, so the caller finds it in `Error`
    // and not as a `BackendError`.
    if (request.operation == kExecuteFunction)
        return Serialise(ExecuteFunctionResult{.Error = FunctionExecutionError{"FunctionFailed", failure.what()}});
    // It would break down again, and a code that the client retries would hold the player in a dialog with no button.
    return BackendError{.code = BackendErrorCode::InvalidRequest,
                        .message = failure.what(),
                        .httpCode = 500,
                        .httpStatus = "InternalServerError",
                        .operation = request.operation};
}

}

// Members are initialised in the order of their declaration, so the store reads `mFolder`, as the
// parameter has been moved from by then. `mBackups` comes after the store, hence the temporary
// `Backups`. A folder that holds a backup but no career file gives `Refused`, even when
// `hasPlayedBefore` is false.
Server::Server(Folder folder, const Clock& clock, Circumstances circumstances)
    : mFolder(std::move(folder)), mClock(clock), mCircumstances(circumstances),
      mStore(mFolder,
             circumstances.hasPlayedBefore || Backups(mFolder).HoldAny() ? Store::Founding::Refused
                                                                         : Store::Founding::Allowed,
             CheckSound),
      mBackups(mFolder)
{
    RegisterAllFamilies(mHandlers);
}

BackendAnswer Server::Handle(const BackendRequest& request, DateTime now)
{
    const auto error = [&](BackendErrorCode code, std::string message) {
        return BackendError{.code = code, .message = std::move(message), .operation = request.operation};
    };
    try
    {
        std::string result;
        // The answer is written out as text before the commit, so a failure in writing it undoes
        // the call too.
        InTransaction(now, [&](World& world) { result = Dispatch(world, request).Dump(); });
        return result;
    }
    catch (const CallError& refusal)
    {
        return error(refusal.code, refusal.what());
    }
    catch (const JsonError&)
    {
        // The parser's own words quote the request, which may hold a credential.
        return error(BackendErrorCode::InvalidRequest, "The request is malformed");
    }
    catch (const StoreError& failure)
    {
        return ErrorOfStore(failure, mBackups, request.operation);
    }
    catch (const std::exception& failure)
    {
        return Breakdown(request, failure);
    }
}

void Server::RecoverGuest(std::string_view deviceID)
{
    const Credential credential{CredentialKind::CustomID, deviceID};
    std::optional<std::string> careerOfLostCredentials;
    try
    {
        InTransaction(mClock.UtcNow(), [&](World& world) {
            // An empty id cannot be linked, and one that already logs in needs no recovery.
            // Returning early still commits, with nothing changed.
            if (deviceID.empty() || world.store.AccountOf(credential))
                return;
            // The device's career is the one its old id logs in to. Only where no career has a device link, as when
            // the credentials were lost, is a career that nothing logs in to any more the device's: a guest career
            // left behind when the device followed another account never takes the device from that account.
            const auto careersWhere = [&](const auto& isTheDevices) {
                std::vector<std::string> careers;
                for (const std::string& account : world.store.Accounts())
                    if (world.store.ReadEntry(account, CareerDays::kRecordName) && isTheDevices(account))
                        careers.push_back(account);
                return careers;
            };
            std::vector<std::string> careers = careersWhere(
                [&](const std::string& account) { return world.store.IsLinked(CredentialKind::CustomID, account); });
            const bool isFoundWithoutCredentials = careers.empty();
            if (isFoundWithoutCredentials)
                careers = careersWhere([&](const std::string& account) {
                    return std::ranges::none_of(EnumValues<CredentialKind>(), [&](CredentialKind kind) {
                        return world.store.IsLinked(kind, account);
                    });
                });
            // None leaves nothing to recover, and several leave no way to tell which is the
            // device's. With two careers of which one has a device link, the first search finds
            // just that one. If both have a link, the second search is not run and nothing is
            // linked.
            if (careers.size() != 1)
                return;
            Debug::LogWarningFormat("The device has a new id, which now logs in to the career of {}", careers.front());
            world.store.Link(credential, careers.front());
            // Kept in a local because `InTransaction` clears the member after its commit, which
            // would wipe a value set in here.
            if (isFoundWithoutCredentials)
                careerOfLostCredentials = careers.front();
        });
        // Only once it is stored.
        mCareerOfLostCredentials = careerOfLostCredentials;
    }
    catch (const std::exception& failure)
    {
        Debug::LogWarningFormat("The device's new id could not be given to its career: {}", failure.what());
    }
}

// The action does not pass through the wrapper of `Handlers::Add`, so `Finish` is called here.
// Exceptions reach the caller, and then nothing is committed.
void Server::WithCareer(const std::string& accountID, const std::function<void(Career&)>& action)
{
    InTransaction(mClock.UtcNow(), [&](World& world) {
        Career career(world, accountID);
        career.CheckWhole();
        career.CatchUp();
        action(career);
        career.Finish();
    });
}

void Server::InTransaction(DateTime now, const std::function<void(World&)>& action)
{
    // Comes before the transaction begins, so the copy cannot hold changes of this call.
    KeepBackup(now);
    const model::ScopedTitleDataSource titleData(mTitleData.At(now));
    World world{mStore, mParsedEntries, mTitleData, mFolder, mHandlers, mCircumstances, now, mCareerOfLostCredentials};
    Transaction transaction = mStore.Begin();
    action(world);
    // When the action throws, this and all that follows is skipped: a failed call's id is not
    // remembered, so sending it again counts as a first try.
    transaction.Commit();
    mCareerOfLostCredentials.reset();

    // The id is empty unless `ExecuteFunction` set it. A resend is not added again and does not
    // renew its place. At most one id is added each time, so one removal is enough: the 257th
    // pushes out the oldest.
    if (!world.callID.empty() && !world.isResend)
        mRecentCallIDs.push_back(world.callID);
    if (mRecentCallIDs.size() > tuning::kCallsRemembered)
        mRecentCallIDs.pop_front();
}

void Server::KeepBackup(DateTime now)
{
    try
    {
        mBackups.KeepDay(mStore, now);
    }
    catch (const std::exception& failure)
    {
        // The call may still work, and the next day tries again.
        Debug::LogWarningFormat("The career could not be backed up: {}", failure.what());
    }
}

Json Server::Dispatch(World& world, const BackendRequest& request)
{
    // Parsed before the session is looked up, so a malformed body is reported as such even without
    // a login.
    const Json body = Json::Parse(request.body);
    if (request.operation == kExecuteFunction)
        return ExecuteFunction(world, body, request.sessionTicket);

    const Handlers::Handler& handler = HandlerOf(EnumFromName<ClientCall>(request.operation));
    // A handler added with `AddPublic` has this set. It runs without a session, and no career is
    // opened or caught up for it.
    if (handler.forAnyone)
        return handler.forAnyone(world, body);
    return RunForPlayer(handler, world, Authenticate(request.sessionTicket), body);
}

Json Server::ExecuteFunction(World& world, const Json& envelope, const std::string& sessionTicket)
{
    const std::string accountID = Authenticate(sessionTicket);
    auto call = FromJson<ExecuteFunctionRequest>(envelope);
    // An empty entity id stands for the player of the session.
    if (!call.Entity.Id.empty() && call.Entity.Id != accountID)
        throw CallError(BackendErrorCode::NotAuthorised, "A function runs only for the player who is logged in");
    if (call.FunctionParameter.IsNull())
        call.FunctionParameter = Json::Object{};
    world.callID = call.CallId;
    // This only marks the call, and the handler still runs. An empty id is never remembered, so it
    // never counts as a resend.
    world.isResend = std::ranges::count(mRecentCallIDs, call.CallId) > 0;

    const Handlers::Handler& handler = HandlerOf(ParseFunctionName(call.FunctionName));
    // The result goes into its envelope without a copy: it can hold the whole squad.
    Json answer = ToJson(ExecuteFunctionResult());
    answer.Set("FunctionResult", RunForPlayer(handler, world, accountID, call.FunctionParameter));
    return answer;
}

// Two cases end in `UnknownOperation`: a name that no enum has, which arrives as an empty
// optional, and a known call for which no handler was added.
const Handlers::Handler& Server::HandlerOf(std::optional<Handlers::Call> call) const
{
    if (!call)
        throw CallError(BackendErrorCode::UnknownOperation, "There is no such call");
    if (const Handlers::Handler* handler = mHandlers.Find(*call))
        return *handler;
    const std::string name = std::visit([](auto member) { return EnumName(member); }, *call);
    throw CallError(BackendErrorCode::UnknownOperation, "The backend does not offer " + name);
}

std::string Server::Authenticate(const std::string& sessionTicket)
{
    if (auto accountID = mStore.AccountOfSession(sessionTicket))
        return std::move(*accountID);
    throw CallError(BackendErrorCode::NotAuthenticated, "The call needs a login");
}

}
