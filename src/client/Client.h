#pragma once

#include "client/ProcessClient.h"
#include "client/account/ClientVersionManager.h"
#include "client/account/PlayerTags.h"
#include "client/account/PlayfabAccountManager.h"
#include "client/data/NetworkManager.h"
#include "client/data/TimeManager.h"
#include "client/data/TitleDataManager.h"
#include "client/data/UserDataManager.h"
#include "client/files/PlayfabFileManager.h"
#include "client/files/SaveDataManager.h"
#include "client/ports/Dialogs.h"
#include "client/ports/Host.h"
#include "client/push/PushNotificationManager.h"
#include "client/teams/TeamCacheManager.h"

namespace services
{
class Services;
}

namespace client
{

/// The game's side of the backend: the session, the calls, and the data that they bring. The application owns and
/// drives it. A reload makes it anew, and answers meant for the former one are dropped.
class Client : public SingleInstance<Client>
{
public:
    /// All four must outlive it. It calls neither port while it is made or destroyed.
    Client(ProcessClient& processClient, services::Services& appServices, Host& appHost, Dialogs& appDialogs);

    /// A reload has begun: nothing is sent again, and no server function's result reaches its caller any more.
    void BeginReload();
    /// The reload's clean-up: every call that waits is sent all the same, every call under way is dropped with its
    /// answer, and so are the file requests. The next login still reads what the calls have done, as the backend takes
    /// calls in the order in which they are sent.
    void ClearRequests();
    bool isReloading() const { return mIsReloading; }
    /// No call waits or is under way.
    bool IsIdle() const { return functions.IsIdle() && calls.IsIdle(); }

    /// For the services' `Session`.
    services::AccountFacts Account() const;

    ProcessClient& process;
    services::Services& services;
    Host& host;
    Dialogs& dialogs;

    CallRunner calls{*this};
    PlayfabFunctionUtilities functions{*this};
    TitleDataManager titleDataManager{*this};
    UserDataManager userDataManager{*this};
    PlayfabAccountManager playfabAccountManager{*this};
    ClientVersionManager clientVersionManager{*this};
    PlayerTags playerTags{*this};
    PushNotificationManager pushNotificationManager{*this};
    TimeManager time{*this};
    NetworkManager networkManager;
    SaveDataManager saveDataManager;
    PlayfabFileManager playfabFileManager;
    TeamLoader teamLoader{*this};
    TeamCacheManager teamCacheManager{*this};

    // Last, so that they have forgotten their holds before the calls that keep those are destroyed.
    HeldDialog loadingDialog{[this] { dialogs.HideLoading(); }};
    HeldDialog networkErrorDialog{[this] { dialogs.HideNetworkError(); }};

private:
    bool mIsReloading = false;
};

/// Takes a user record that the backend returned into the player's save, which the player's team shares, and into
/// the cache. False for null, which leaves the held record as it is.
template <class T>
bool Store(std::shared_ptr<T> record)
{
    return Client::instance().userDataManager.Store(std::move(record));
}

}
