#pragma once

#include "foundation/util/OrderedMap.h"
#include "services/core/EventDispatcher.h"
#include "services/events/TarnwickLogger.h"

#include <optional>
#include <set>

namespace services
{

/// A named value that the events service has given a user. Without a value it has been deactivated.
struct UserProperty
{
    static constexpr const char* kType = "user_property";

    std::string Name;
    std::optional<std::string> Value;

    Json ToDictionary() const;
    /// Also reads the older "cms" form. Nothing, after a log line, for anything else.
    static std::optional<UserProperty> FromDictionary(const Json& content, const TarnwickLogger& logger);
};

/// What the service answered to one request.
struct ServerResponse
{
    std::string userId;
    std::vector<UserProperty> contents;
    /// The types of the events that were sent.
    std::set<std::string> originClientEvents;
};

/// Keeps each user's properties across runs, and publishes those of the current user as "user_property".
class ServerContentPersistence
{
public:
    static constexpr const char* kFileName = "SCP.data";

    ServerContentPersistence(EventDispatcher& dispatcher, const TarnwickLogger& logger);

    void OnUserIdChanged(const std::string& userId);
    void OnServerResponse(const ServerResponse& response);

private:
    void Load();
    void Save() const;
    void OnServerContentUpdate(const std::string& userId, const UserProperty& content);
    void DispatchAndRemoveDeactivatedContents(const std::string& userId);
    void Dispatch(const UserProperty& content) const;

    EventDispatcher& mDispatcher;
    const TarnwickLogger& mLogger;
    std::string mCurrentUserId;
    OrderedMap<std::string, std::vector<UserProperty>> mServerContentsByUserId;
};

}
