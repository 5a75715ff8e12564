/*
 * Turns analytics events into signed HTTP batches for the events service. Queue stamps an event
 * with the current globals, time and keys, then either transmits it at once or appends it to a
 * bounded queue, from which a timer takes one package per tick. A response either feeds the user's
 * server contents, puts the package back at the front of the queue, or lets it go. Setup must come
 * before Start, which reads the saved queue back and lets the timer run as soon as a user id is
 * known; Stop halts the timer and saves the queue.
 */
#include "services/events/Tarnwick.h"

#include "foundation/text/Words.h"
#include "foundation/util/Debug.h"
#include "platform/core/Hashing.h"
#include "platform/core/Platform.h"
#include "services/core/CompactJson.h"
#include "services/core/Handled.h"

#include <fmt/format.h>

namespace services
{

namespace
{

using SampleRate = TarnwickDatadogReporter::SampleRate;

constexpr std::string_view kHasRunPreference = "TzTarnwickFR";
constexpr const char* kUnreachable = "Unable to reach Tarnwick server, going to requeue events from request body: ";

/// These open a session, so they go out at once.
bool IsVip(std::string_view type)
{
    return type == "init" || type == "client_init";
}

Json TextOrNull(const std::optional<std::string>& text)
{
    return text ? Json(*text) : Json();
}

// The service counts its timestamps from the year 1.
int64_t Milliseconds(TimeSpan span)
{
    // The division cuts off fractions, so 1.9 ms counts as 1.
    return span / std::chrono::milliseconds(1);
}

/// What follows an object's opening brace, ready to stand behind other members.
std::string AfterOtherMembers(std::string_view objectText)
{
    // For {"a":1} the result is ,"a":1} and for an empty object just the closing brace. The caller
    // writes the opening brace and at least one member itself, and relies on this text to close
    // the object.
    const std::string_view members = objectText.substr(objectText.find('{') + 1);
    return Trim(members).starts_with('}') ? "}" : "," + std::string(members);
}

}

Tarnwick::EnvironmentProperties Tarnwick::GetEnvironmentProperties(std::string_view environment)
{
    // Every name other than "production" selects the staging keys.
    const std::string prefix = environment == "production" ? "EVENTS_PRODUCTION" : "EVENTS_STAGING";
    const Settings& settings = Platform::instance().settings;
    return {settings.Get(prefix + "_API_KEY"), settings.Get(prefix + "_HMAC_KEY")};
}

std::string Tarnwick::GetURI(const std::string& apiKey)
{
    const Settings& settings = Platform::instance().settings;
    if (const std::string address = settings.Get("EVENTS_ADDRESS"); !address.empty())
        return address;
    const std::string suffix = settings.Get("EVENTS_HOST_SUFFIX");
    // The key becomes part of the host name, so only letters, digits and hyphens are accepted; a
    // key with a dot or a slash gives an empty address. EVENTS_ADDRESS takes precedence and skips
    // this check.
    const bool isHostLabel = std::ranges::all_of(apiKey, [](unsigned char c) { return std::isalnum(c) || c == '-'; });
    return suffix.empty() || apiKey.empty() || !isHostLabel ? "" : "https://" + apiKey + suffix;
}

// The flag is read in the initializer list, before the body stores 1; in the other order no run
// would ever count as the first. ReadQueueFile uses it to keep quiet about a missing queue file.
Tarnwick::Tarnwick(EventDispatcher& dispatcher)
    : mDispatcher(dispatcher), mFirstRunOnCurrentDevice(Platform::instance().preferences.GetInt(kHasRunPreference) == 0)
{
    Platform::instance().preferences.SetInt(kHasRunPreference, 1);
}

void Tarnwick::Setup(EnvironmentProperties environment)
{
    // A repeated call only swaps the keys, so the analytics subscription and the server contents
    // are created once. Events already queued keep the keys they were stamped with.
    if (std::exchange(mEnvironment, std::move(environment)))
        return;

    metrics.SendCounterMetric("tech_init", SampleRate::TenPercent);
    mServerContents.emplace(mDispatcher, Logger);
    mAnalyticsEvents = mDispatcher.AddSubscriber(EventDispatcher::kAnalyticsEvent,
                                                 [this](const Json& event) { OnAnalyticsEvent(event); });
    Logger.Info("Registered for Ad Analytics Events");
    Logger.Info("Tarnwick is set up");
    Logger.Info(fmt::format("Server URI is ({})", GetURI("API-KEY")));
}

void Tarnwick::Start()
{
    if (!mEnvironment || GetURI(mEnvironment->ApiKey).empty())
        return Logger.Error("Tarnwick not initialized, cannot start");
    Logger.Info("Tarnwick starting");
    if (mStarted)
        return Logger.Warning("Tarnwick was already started, exiting");

    // Reading needs mEnvironment, checked above, because saved events without keys of their own
    // take the current ones. A repeated Start returns before this point, as reading the file twice
    // would queue its events twice.
    ReadQueueFile();
    mStarted = true;
    MaybeResumeTransmissionTimer();
    Logger.Info("Tarnwick started");
}

void Tarnwick::Stop()
{
    Logger.Info("Tarnwick stopping");
    if (!mStarted)
        return Logger.Warning("Tarnwick was already stopped, exiting");

    // The analytics subscription outlives a stop, so events that arrive while stopped still
    // collect in memory.
    mStarted = false;
    mTimer.StopAll();
    WriteQueueFile();
    Logger.Info("Tarnwick stopped");
}

void Tarnwick::SetUserId(const std::string& userId)
{
    mUserId = userId;
    // Call this after Setup: the server contents learn of the user only if they already exist. The
    // timer is restarted too, since it does not run while the id is pending.
    MaybeResumeTransmissionTimer();
    if (mServerContents)
        mServerContents->OnUserIdChanged(userId);
}

bool Tarnwick::Queue(const std::string& type, const std::string& json)
{
    Logger.Info(fmt::format("Posting event {} {} to the queue", type, json));
    const auto event = CreateEvent(type, json);
    if (!event)
    {
        Logger.Error(fmt::format("Failed to create event {} {}! Queue failed", type, json));
        return false;
    }

    // With a known user, a session-opening event bypasses both the queue and the timer, and does
    // not depend on Start. With a pending one it waits in line like the others.
    if (IsVip(type) && !IsPendingUserId())
    {
        Transmit({*event});
        return true;
    }
    mEvents.push_back(*event);
    TrimQueue();
    Logger.Verbose("Event queued");
    return true;
}

std::optional<Tarnwick::Event> Tarnwick::CreateEvent(const std::string& type, const std::string& json)
{
    const EnvironmentProperties keys = mEnvironment.value_or(EnvironmentProperties{});
    // A missing session id or HMAC key is only counted in the metrics, and the event is still
    // made. Without an API key there is no event.
    if (SessionId.value_or("").empty())
        ReportMissingKey("session_id");
    if (keys.HmacKey.empty())
        ReportMissingKey("hmac_key");
    if (keys.ApiKey.empty())
    {
        ReportMissingKey("api_key");
        Logger.Error(fmt::format("Failed to create event {}. Api key was not set", type));
        return std::nullopt;
    }
    // AfterOtherMembers cuts the text behind its first brace; without one, the whole text would be
    // spliced into the body.
    if (json.find('{') == json.npos)
    {
        Logger.Error(fmt::format("Failed to create event {}. The event does not contain a JSON object", type));
        return std::nullopt;
    }

    Json globals = CustomGlobalParameters;
    globals.Set("user_id", TextOrNull(mUserId));
    globals.Set("session_id", TextOrNull(SessionId));
    return Event{CompactJson::Serialize(globals), type, json, Platform::instance().clock.UtcNow(), keys};
}

void Tarnwick::OnAnalyticsEvent(const Json& event)
{
    if (!event.IsObject())
        return Logger.Error("The analytics payload is null!");
    const Json& name = event["event_name"];
    if (!name.IsString() || name.AsString().empty())
        return Logger.Error("The event type is null or empty!");

    // A payload that serializes without a brace, such as a number, is turned down later by
    // CreateEvent.
    const std::string payload = CompactJson::Serialize(event["payload"]);
    Logger.Info(fmt::format("Queuing event: {} of type {}", payload, name.AsString()));
    Queue(name.AsString(), payload);
}

void Tarnwick::ReportMissingKey(const char* key)
{
    metrics.SendCounterMetric("invalid_event_key", SampleRate::OnePercent, {{"missing_key", key}});
}

void Tarnwick::TrimQueue()
{
    // Drops from the front: 2003 events lose the first three.
    while (mEvents.size() > kQueueLimit)
        mEvents.pop_front();
}

void Tarnwick::MaybeResumeTransmissionTimer()
{
    // Stopping first keeps it to one running loop, however often Start and SetUserId come here.
    // Each call therefore begins a new full interval.
    mTimer.StopAll();
    if (mStarted && !IsPendingUserId())
        mTimer.Start(TransmitOnTimer());
}

Routine Tarnwick::TransmitOnTimer()
{
    for (;;)
    {
        // The wait comes first, so nothing is sent in the moment the timer starts. The loop has no
        // exit of its own and ends when mTimer is stopped.
        co_await WaitForRealSeconds(transmissionInterval);
        Handled([this] { TimerExpired(); }, "Error transmitting");
    }
}

void Tarnwick::TimerExpired()
{
    Logger.Verbose("Timer expired, transmitting");
    // Transmit reads package.front(), so an empty queue must not get that far. One package leaves
    // per tick: 45 events with equal globals and key take three ticks, as 20, 20 and 5.
    if (mEvents.empty())
        Logger.Verbose("There are no events to transmit");
    else
        Transmit(ExtractPackageFromEvents());
}

Tarnwick::Package Tarnwick::ExtractPackageFromEvents()
{
    Package package;
    // A request carries one set of globals and one API key, so a package may not mix them. Only
    // the front of the queue is looked at, which keeps the order: events with globals A, A, B, A
    // leave as three packages, AA, B and A.
    const auto belongs = [&](const Event& event) {
        return package.empty() || (event.globalParametersJson == package.back().globalParametersJson &&
                                   event.keys.ApiKey == package.back().keys.ApiKey);
    };
    while (!mEvents.empty() && package.size() < eventsPerPackage && belongs(mEvents.front()))
    {
        package.push_back(std::move(mEvents.front()));
        mEvents.pop_front();
    }
    return package;
}

void Tarnwick::Transmit(const Package& package)
{
    Logger.Verbose("Transmitting events");
    const Event& first = package.front();
    // The id stamped at creation wins, so events made before a user switch stay with the earlier
    // user. A missing, empty or pending stamp falls back to the current id. If that is empty too,
    // it is counted in the metrics and sending goes on.
    const Json stampedUser = CompactJson::Deserialize(first.globalParametersJson)["user_id"];
    std::string userId = stampedUser.IsString() ? stampedUser.AsString() : "";
    if (userId.empty() || userId == PendingUserIdTag)
        userId = mUserId.value_or("");
    if (userId.empty())
        ReportMissingKey("user_id");

    const std::string address = GetURI(first.keys.ApiKey);
    if (address.empty())
        return;
    const std::string body = BuildBody(package, userId);
    Logger.Info("Event package is " + body);
    Logger.Info("Added headers to the request: Accept, apikey, checksum");
    Logger.Info("Making HTTP request");
    // The checksum is computed over exactly the text that is sent, so the body must not change
    // after signing. The callback holds copies of package, user id and body, as the response may
    // arrive after this call has returned.
    Platform::instance().http.Send({.method = "POST",
                                    .url = address,
                                    .headers = {{"Accept", "application/json"},
                                                {"apikey", first.keys.ApiKey},
                                                {"checksum", ToBase64(HmacSha1(first.keys.HmacKey, body))},
                                                {"Content-Type", "text/plain; charset=utf-8"}},
                                    .body = body},
                                   mLifetime.Guard([this, package, userId, body](const HttpResponse& response) {
                                       OnResponse(response, package, userId, body);
                                   }));
}

std::string Tarnwick::BuildBody(const Package& package, const std::string& userId)
{
    const DateTime now = Platform::instance().clock.UtcNow();
    // The condition below matches the one in Transmit. Keep the two in step: userId also decides
    // whose server contents the response changes, and it has to be the user named in the body.
    Json globals = CompactJson::Deserialize(package.front().globalParametersJson);
    // Events made before the player was known, a notification's before the login for one, belong to the player.
    if (const Json& stamped = globals["user_id"];
        !stamped.IsString() || stamped.AsString().empty() || stamped == Json(PendingUserIdTag))
        globals.Set("user_id", userId);

    // Events are grouped by type, sorted by type name, and keep their queue order within a group.
    // An event made seven seconds ago gets an event_age of 7000, followed by its own members. The
    // result has the shape {"global_parameters":{...},"events":{"a":[{...},{...}],"b":[{...}]}}.
    std::map<std::string, std::vector<std::string>> eventsByType;
    for (const Event& event : package)
        eventsByType[event.type].push_back(
            fmt::format(R"({{"timestamp":{},"event_age":{}{})", Milliseconds(event.timeCreated.time_since_epoch()),
                        Milliseconds(now - event.timeCreated), AfterOtherMembers(event.json)));
    std::vector<std::string> groups;
    for (const auto& [type, events] : eventsByType)
        groups.push_back(fmt::format("{}:[{}]", CompactJson::Serialize(type), fmt::join(events, ",")));

    return fmt::format(R"({{"global_parameters":{{"timestamp":{}{},"events":{{{}}}}})",
                       Milliseconds(now.time_since_epoch()), AfterOtherMembers(CompactJson::Serialize(globals)),
                       fmt::join(groups, ","));
}

void Tarnwick::OnResponse(const HttpResponse& response, const Package& package, const std::string& userId,
                          const std::string& body)
{
    const int status = response.status;
    if (status != 0)
        metrics.SendCounterMetric("evt_http_req_status", SampleRate::OnePercent,
                                  {{"status_code", std::to_string(status)}});

    // Integer division picks the class: 503 gives 5 and is retried, 404 gives 4 and is discarded.
    // Status 0 falls into case 0, also retried, and was left out of the metric above. The default
    // case does not retry either.
    switch (status / 100)
    {
    case 2:
        Logger.Info("Server response received with success: " + response.body);
        return ProcessServerResponse(response.body, package, userId);
    case 4:
        Logger.Error(
            fmt::format("Http request was rejected by the server, resulting in the error status code:{}, going "
                        "to skip response processing, and discard the events. Request body: with body {}",
                        status, body));
        if (!response.body.empty())
            Logger.Error(fmt::format("Request rejection response from server: {}.", response.body));
        return;
    case 0:
        Logger.Info(kUnreachable + body);
        return Requeue(package);
    case 5:
        Logger.Warning(kUnreachable + body);
        return Requeue(package);
    default:
        Logger.Error(fmt::format("Http request response with unexpected status code:{}, going to skip response "
                                 "processing for server contents.",
                                 status));
    }
}

void Tarnwick::ProcessServerResponse(const std::string& text, const Package& package, const std::string& userId)
{
    ServerResponse response{.userId = userId};
    // The sent types go along because an answer to client_init is taken as the user's complete
    // list of properties.
    for (const Event& event : package)
        response.originClientEvents.insert(event.type);
    if (const Json answer = CompactJson::Deserialize(text); answer["content"].IsArray())
        for (const Json& content : answer["content"].AsArray())
            if (const auto property = UserProperty::FromDictionary(content, Logger))
                response.contents.push_back(*property);

    // mServerContents exists by now: an event needs keys, and those come from Setup, which also
    // creates the server contents.
    mServerContents->OnServerResponse(response);
    Logger.Info(fmt::format("Dispatched tarnwick response for {0} client events with {1} server contents",
                            response.originClientEvents.size(), response.contents.size()));
}

void Tarnwick::Requeue(const Package& package)
{
    // Going back to the front keeps these events ahead of newer ones, but also makes them the
    // first to be trimmed. With 1995 waiting, a package of 20 makes 2015, and its first 15 events
    // are dropped. Stamps and creation times stay, so event_age keeps growing over retries.
    mEvents.insert(mEvents.begin(), package.begin(), package.end());
    TrimQueue();
}

void Tarnwick::WriteQueueFile()
{
    Logger.Info(fmt::format("Serializing events to {}", kFileName));
    Json::Array saved;
    // The keys are left out of the file. The creation time is saved with each event, so its age
    // goes on counting across runs.
    for (const Event& event : mEvents)
        saved.push_back(Json::Object{{"globalParametersJson", event.globalParametersJson},
                                     {"type", event.type},
                                     {"json", event.json},
                                     {"timeCreated", ToTicks(event.timeCreated)}});
    try
    {
        Platform::instance().dataFolder.Write(kFileName, CompactJson::Serialize(saved));
        // Cleared only after the write went through, since the next Start reads the events back
        // from the file. After a FileError they stay in memory.
        mEvents.clear();
        Logger.Info(fmt::format("{0} events serialized", saved.size()));
    }
    catch (const FileError& error)
    {
        DebugUtility::LogExceptionSilent(error);
    }
}

// The file stays where it is until the next stop, so that a crash in between loses nothing. A damaged event is left
// out, as it would have the whole batch around it refused.
void Tarnwick::ReadQueueFile()
{
    Logger.Info(fmt::format("Deserializing events from {}", kFileName));
    try
    {
        const auto text = Platform::instance().dataFolder.Read(kFileName);
        if (!text && !mFirstRunOnCurrentDevice)
            Logger.Warning(fmt::format("Failed to deserialize: File not found at {}", kFileName));

        // A missing file reads as an empty list. If parsing or reading throws a runtime_error, the
        // events taken up before it stay in the queue.
        const Json file = Json::Parse(text.value_or("[]"));
        for (const Json& saved : file.AsArray())
        {
            const Json &globals = saved["globalParametersJson"], &type = saved["type"], &json = saved["json"];
            if (!globals.IsString() || !type.IsString() || !json.IsString() || !saved["timeCreated"].IsInteger() ||
                !CompactJson::Deserialize(globals.AsString()).IsObject() ||
                !CompactJson::Deserialize(json.AsString()).IsObject())
                continue;
            // An entry that brings both keys keeps them; with only one or none it gets the pair of
            // the current environment.
            const bool hasKeys = saved["apiKey"].IsString() && saved["hmacKey"].IsString();
            mEvents.push_back({globals.AsString(), type.AsString(), json.AsString(),
                               FromTicks(saved["timeCreated"].AsInteger()),
                               hasKeys ? EnvironmentProperties{saved["apiKey"].AsString(), saved["hmacKey"].AsString()}
                                       : *mEnvironment});
        }
    }
    catch (const std::runtime_error& error)
    {
        DebugUtility::LogExceptionSilent(fmt::format("The damaged event queue {} is dropped", kFileName), error);
    }
    // The queue may already have held events before the file was read, so the sum can exceed the
    // limit.
    TrimQueue();
    Logger.Info(fmt::format("{0} events deserialized", mEvents.size()));
}

}
