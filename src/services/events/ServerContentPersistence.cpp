/*
 * Holds the named values that the events service has given to each user, in a map by user id that
 * is mirrored in one data file. The constructor fills the map from the file. Server responses and
 * user changes then work on it, and both write the whole map back. Updates for the current user
 * are also published through the dispatcher as dictionaries, where a null value marks a property
 * as deactivated. OnUserIdChanged names the current user and replays the values stored for that
 * id.
 */
#include "services/events/ServerContentPersistence.h"

#include "platform/core/Platform.h"
#include "services/core/CompactJson.h"

#include <fmt/format.h>

namespace services
{

Json UserProperty::ToDictionary() const
{
    return Json::Object{{"type", kType}, {"name", Name}, {"value", Value ? Json(*Value) : Json()}};
}

std::optional<UserProperty> UserProperty::FromDictionary(const Json& content, const TarnwickLogger& logger)
{
    const Json& type = content["type"];
    const bool isLegacy = type == Json("cms");
    // The legacy form uses other field names: {"type":"cms","model":"a","segment":"b"} reads as
    // property a with value b. A null value is refused in both forms, so a property returned from
    // here has a value.
    const Json& name = content[isLegacy ? "model" : "name"];
    const Json& value = content[isLegacy ? "segment" : "value"];
    const std::string text = CompactJson::Serialize(content);

    if (!content.IsObject())
        logger.Error("Invalid content format " + text);
    else if (!type.IsString())
        logger.Error("type field missing on Tarnwick server content: " + text);
    else if (!isLegacy && type.AsString() != kType)
        logger.Warning("Unknown Tarnwick server content type: " + type.AsString());
    else if (name.IsString() && value.IsString())
        return UserProperty{name.AsString(), value.AsString()};
    else if (isLegacy)
        logger.Warning("Failed to convert legacy CMS to user_property due to Invalid CMS content: " + text);
    else
        logger.Error("Invalid user property content: " + text);
    return std::nullopt;
}

ServerContentPersistence::ServerContentPersistence(EventDispatcher& dispatcher, const TarnwickLogger& logger)
    : mDispatcher(dispatcher), mLogger(logger)
{
    try
    {
        // Load stores entry by entry, so what it read before a runtime_error stays in the map and
        // construction still succeeds.
        Load();
    }
    catch (const std::runtime_error& error)
    {
        mLogger.Error(fmt::format("Error deserializing Tarnwick server contents: {0}", error.what()));
    }
}

void ServerContentPersistence::Load()
{
    const auto text = Platform::instance().dataFolder.Read(kFileName);
    if (!text)
        return mLogger.Warning(
            fmt::format("{} not found! ignore this message if it's the first time running Tarnwick", kFileName));
    const Json users = CompactJson::Deserialize(*text);
    if (!users.IsObject())
        return mLogger.Error("Failed to deserialize Tarnwick server contents!");

    // No user is current while loading, so entries under a non-empty user id are stored without
    // being published.
    for (const auto& [userId, contents] : users.AsObject())
        for (const Json& content : contents.AsArray())
            if (const auto property = UserProperty::FromDictionary(content, mLogger))
                OnServerContentUpdate(userId, *property);
}

void ServerContentPersistence::Save() const
{
    Json::Object users;
    for (const auto& [userId, contents] : mServerContentsByUserId)
    {
        Json::Array list;
        for (const UserProperty& content : contents)
            list.push_back(content.ToDictionary());
        users.emplace_back(userId, std::move(list));
    }
    try
    {
        // A failed write is only logged. The map keeps its contents, and the next Save writes all
        // of it again.
        Platform::instance().dataFolder.Write(kFileName, CompactJson::Serialize(users));
        mLogger.Info("Server contents saved to persistent storage");
    }
    catch (const FileError& error)
    {
        mLogger.Error(fmt::format("Server content list serialization failed: {}", error.what()));
    }
}

void ServerContentPersistence::OnUserIdChanged(const std::string& userId)
{
    mCurrentUserId = userId;
    Save();
    // Iterates over a copy, so the loop stays valid should a subscriber's reaction change the
    // stored list.
    if (mServerContentsByUserId.contains(userId))
        for (const UserProperty& content : std::vector(mServerContentsByUserId.at(userId)))
            Dispatch(content);
}

void ServerContentPersistence::OnServerResponse(const ServerResponse& response)
{
    if (response.userId.empty())
        return mLogger.Error("UserId cannot be null or empty on Server Response!");

    // The answer to a session's start lists everything that still holds.
    if (response.originClientEvents.contains("client_init"))
        for (UserProperty& content : mServerContentsByUserId[response.userId])
            content.Value.reset();
    // Listed properties get a value again; those left empty are published with null and removed.
    // With a=1 and b=2 stored, a client_init answer that holds only a=3 leaves a=3 and drops b.
    for (const UserProperty& content : response.contents)
        OnServerContentUpdate(response.userId, content);
    DispatchAndRemoveDeactivatedContents(response.userId);
    Save();
}

void ServerContentPersistence::OnServerContentUpdate(const std::string& userId, const UserProperty& content)
{
    // A name occurs once per user: a known one is overwritten in its place, a new one goes to the
    // end.
    auto& contents = mServerContentsByUserId[userId];
    if (const auto same = std::ranges::find(contents, content.Name, &UserProperty::Name); same != contents.end())
        *same = content;
    else
        contents.push_back(content);
    if (userId == mCurrentUserId)
        Dispatch(content);
}

void ServerContentPersistence::DispatchAndRemoveDeactivatedContents(const std::string& userId)
{
    // The copy still holds the deactivated entries after the erase, so they can be published once
    // the map is up to date. A user with no property left loses the map entry as well, which
    // operator[] may only just have created.
    const std::vector<UserProperty> contents = mServerContentsByUserId[userId];
    std::erase_if(mServerContentsByUserId[userId], [](const UserProperty& content) { return !content.Value; });
    if (mServerContentsByUserId[userId].empty())
        mServerContentsByUserId.erase(userId);
    for (const UserProperty& content : contents)
        if (!content.Value)
            Dispatch(content);
}

void ServerContentPersistence::Dispatch(const UserProperty& content) const
{
    mDispatcher.Publish(UserProperty::kType, content.ToDictionary());
    mLogger.Info(fmt::format("Sent Tarnwick server content update of type {}", UserProperty::kType));
}

}
