#pragma once

#include "backend/Handlers.h"
#include "backend/World.h"
#include "backend/career/Backups.h"
#include "backend/store/ParsedEntries.h"
#include "backend/store/Store.h"
#include "backend/title/TitleDataPublisher.h"
#include "contract/BackendTransport.h"
#include "platform/core/Clock.h"

#include <deque>

namespace backend
{

class StoreError;

/// How a failure of the career file is answered. A damaged one names the backup that can take its place.
contract::BackendError ErrorOfStore(const StoreError& failure, const Backups& backups, const std::string& operation);

/// Answers calls at once, each in one transaction. It is for one thread at a time.
class Server
{
public:
    /// Throws `StoreError`, also for a career that breaks the rules that every stored career keeps, before anything
    /// is played or written. Never makes a new career file where the folder has held one.
    Server(Folder folder, const Clock& clock, Circumstances circumstances = {});

    /// Never throws: a call that fails in any way has changed nothing.
    contract::BackendAnswer Handle(const contract::BackendRequest& request, DateTime now);
    contract::BackendAnswer Handle(const contract::BackendRequest& request) { return Handle(request, mClock.UtcNow()); }

    /// A guest logs in with the device's id. When the device has lost its id and made a new one, while the file holds
    /// the one career, the career takes the new id. Where nothing logged in to that career any more, as when the
    /// credentials were lost, it takes the credential of the start's login as well. Never throws.
    void RecoverGuest(std::string_view deviceID);

    /// Runs an action on an account's career as a call would, and stores what it changes. For tools and tests.
    void WithCareer(const std::string& accountID, const std::function<void(Career&)>& action);

    Store& store() { return mStore; }
    Backups& backups() { return mBackups; }
    Handlers& handlers() { return mHandlers; }

private:
    void KeepBackup(DateTime now);
    void InTransaction(DateTime now, const std::function<void(World&)>& action);
    Json Dispatch(World& world, const contract::BackendRequest& request);
    Json ExecuteFunction(World& world, const Json& envelope, const std::string& sessionTicket);
    const Handlers::Handler& HandlerOf(std::optional<Handlers::Call> call) const;
    std::string Authenticate(const std::string& sessionTicket);

    const Folder mFolder;
    const Clock& mClock;
    const Circumstances mCircumstances;
    Store mStore;
    Backups mBackups;
    ParsedEntries mParsedEntries;
    Handlers mHandlers;
    TitleDataPublisher mTitleData;
    std::deque<std::string> mRecentCallIDs;
    /// The career that the device's id was given back to because nothing logged in to it any more, until the next call,
    /// the start's login, has been stored.
    std::optional<std::string> mCareerOfLostCredentials;
};

}
