/*
 * Turns a record's fields into the JSON payload of a named event and hands it to the client's
 * queue. A table maps each record name to its event type and each property to the key that is
 * sent, with a need and a length limit. QueueEventRecord looks the record up, lets Check log
 * problems and decide which fields go out, and serialises the rest. The client's start-up record
 * takes a longer way: FillClientInit adds device facts, and QueueClientInit waits for the
 * advertising identity before it queues the record the same way.
 */
#include "services/events/EventSchema.h"

#include "foundation/json/Serialise.h"
#include "foundation/text/Words.h"
#include "platform/core/Guid.h"
#include "platform/core/Unicode.h"
#include "platform/core/Version.h"
#include "platform/device/Device.h"
#include "services/core/CompactJson.h"
#include "services/events/Tarnwick.h"
#include "services/events/TarnwickDefaults.h"

#include <fmt/format.h>

namespace services
{

namespace
{

// Governs only what is logged. Whether a field is sent depends on its value alone.
enum Need
{
    Optional,
    /// May be missing, but an empty text is a mistake.
    NotEmpty,
    // Missing draws a warning; an empty text draws the error of NotEmpty and the warning as well.
    Required,
};

struct FieldRule
{
    // The name in the record's own JSON, by which the value is looked up; key is the name it is
    // sent under.
    std::string_view property;
    std::string_view key;
    // An entry that gives just its two names is therefore optional and has no length limit.
    Need need = Optional;
    /// In UTF-16 units.
    size_t limit = SIZE_MAX;
};

struct Schema
{
    std::string_view recordName;
    std::string typeName;
    std::vector<FieldRule> fields;
};

// The lookup goes by recordName from the front, so the order of the schemas is free, but the
// fields are sent in the order listed. A property without an entry here is left out without a log
// line, so a new record field needs a row. The type name is written out, not derived: FtueTracker
// goes out as FTUE_tracker.
const Schema kSchemas[] = {
    {"CardPackOpening",
     "card_pack_opening",
     {{"Result", "result", Required, 256},
      {"Type", "type", Required, 256},
      {"VideoWatchedAfterOpening", "video_watched_after_opening"},
      {"VideoWatchedAtStart", "video_watched_at_start"}}},
    {"ClientInit",
     "client_init",
     {{"AdvertisingTrackingEnabled", "advertising_tracking_enabled"},
      {"BundleId", "bundle_id", NotEmpty},
      {"ClientGameVersion", "client_game_version"},
      {"ClientModuleVersion", "client_module_version", NotEmpty},
      {"DeviceArchitecture", "device_architecture"},
      {"DeviceDisplayHeight", "device_display_height"},
      {"DeviceDisplayWidth", "device_display_width"},
      {"DeviceId", "device_id", NotEmpty},
      {"DeviceLanguage", "device_language"},
      {"DeviceName", "device_name"},
      {"DeviceNrCores", "device_nr_cores"},
      {"DeviceRam", "device_ram"},
      {"DeviceType", "device_type"},
      {"GameVersion", "game_version", Optional, 256},
      {"OsVersion", "os_version"},
      {"Timezone", "timezone", NotEmpty},
      {"VendorId", "vendor_id"}}},
    {"ClientInitExtended", "client_init_extended", {{"NotificationsEnabled", "notifications_enabled"}}},
    {"ExternalIdUpdate", "external_id_update", {{"Id", "id", Required, 256}, {"Type", "type", Required, 50}}},
    {"FtueTracker", "FTUE_tracker", {{"Metadata", "metadata", Required, 10000}}},
    {"InAppPurchase",
     "in_app_purchase",
     {{"LocalCurrency", "local_currency", Required, 10},
      {"LocalPrice", "local_price", Required, 50},
      {"ProductFamily", "product_family", Required, 256},
      {"ProductId", "product_id", Required, 256},
      {"PurchaseValue", "purchase_value", Required},
      {"Receipt", "receipt", Required, 5000}}},
    {"Init",
     "init",
     {{"AbTestName", "ab_test_name", Optional, 256},
      {"Country", "country", Optional, 10},
      {"GameVersion", "game_version", Optional, 256},
      {"LoginType", "login_type", Required, 50},
      {"Platform", "platform", Required},
      {"Variant", "variant", Optional, 256}}},
    {"Match", "match", {{"Duration", "duration", Required}}},
    {"NotificationInteracted", "notification_interacted", {{"NotificationId", "notification_id", Required, 256}}},
    {"NotificationSent",
     "notification_sent",
     {{"Category", "category", Required, 256}, {"NotificationId", "notification_id", Required, 256}}},
    {"NotificationsEnabled",
     "notifications_enabled",
     {{"EnableType", "enable_type", Required, 256}, {"Enabled", "enabled", Required}}},
    {"Session", "session", {{"SessionLength", "session_length", Required}}},
    {"SpecialOffers", "special_offers", {{"Type", "type", Required, 256}}},
    {"TutorialSteps",
     "tutorial_steps",
     {{"StepName", "step_name", Required, 256}, {"StepNumber", "step_number", Required}}},
    {"VideoDeal", "video_deal", {{"VideoId", "video_id", Required, 10}, {"VideoSequence", "video_sequence"}}},
    {"VirtualCurrencyEarning",
     "virtual_currency_earning",
     {{"CurrencyAmount", "currency_amount", Required},
      {"CurrencyName", "currency_name", Required, 256},
      {"HcBalance", "hc_balance", Required},
      {"ProductFamily", "product_family", Required, 256},
      {"ProductId", "product_id", Required, 256},
      {"ScBalance", "sc_balance", Required}}},
    {"VirtualCurrencyPurchase",
     "virtual_currency_purchase",
     {{"CurrencyAmount", "currency_amount", Required},
      {"CurrencyName", "currency_name", Required, 50},
      {"HcBalance", "hc_balance", Required},
      {"ProductFamily", "product_family", Required, 256},
      {"ProductId", "product_id", Required, 256},
      {"ScBalance", "sc_balance", Required}}},
};

/// Whether the field has a value to send.
bool Check(const FieldRule& rule, const Json& value, const TarnwickLogger& logger)
{
    // Only an empty text counts as empty. Zero and false are real values and are sent.
    const bool isEmpty = value == Json("");
    if (isEmpty && rule.need != Optional)
        logger.Error(fmt::format("Field '{}' is required, it cannot be set as empty string. Empty string values are "
                                 "omitted from transmission",
                                 rule.property));

    const bool isSet = !isEmpty && !value.IsNull();
    if (!isSet && rule.need == Required)
        logger.Warning(fmt::format("Field '{}' is required but wasn't set", rule.property));
    // The limit itself is still allowed: with 256, a text of 256 units passes and one of 257 is
    // logged. A character outside the basic plane counts as two units. The text is neither cut nor
    // held back.
    if (value.IsString() && Utf16Length(value.AsString()) > rule.limit)
        logger.Warning(fmt::format("Field '{}' is too big, maximum size is {}", rule.property, rule.limit));
    return isSet;
}

// Counts how the identity lookup went. One lookup can send two metrics, the exception and the
// result.
void ReportDeviceId(TarnwickDatadogReporter& metrics, const device::AdvertisingIdentity& identity)
{
    constexpr auto kRate = TarnwickDatadogReporter::SampleRate::TenPercent;
    if (!identity.exception.empty())
        metrics.SendCounterMetric("exception", kRate, {{"DeviceId", identity.exception}});

    const bool isValid = !Trim(identity.advertisingId).empty() && identity.advertisingId != kEmptyGuid;
    const char* result = "unknown";
    // Tracking that is enabled but comes with a blank id or kEmptyGuid matches no branch and stays
    // unknown, as does any state not named here.
    if (identity.adTrackingState == "enabled" && isValid)
        result = "success";
    else if (identity.adTrackingState == "disabled")
        result = "limited";
    else if (identity.adTrackingState == "exception")
        result = "error";
    metrics.SendCounterMetric("deviceid", kRate, {{"result", result}});
}

}

void QueueEventRecord(Tarnwick& client, std::string_view recordName, const Json& fields)
{
    const auto* schema = std::ranges::find(kSchemas, recordName, &Schema::recordName);
    // An unknown name is a mistake in the calling code, unlike a bad field value, so it throws
    // before anything is queued.
    if (schema == std::end(kSchemas))
        throw std::invalid_argument("The events service has no such event");

    Json::Object members;
    // For a FtueTracker whose Metadata is abc, the one member is metadata with abc. If no field
    // passes, the event is still queued with an empty object.
    for (const FieldRule& rule : schema->fields)
        if (Check(rule, fields[rule.property], client.Logger))
            members.emplace_back(rule.key, fields[rule.property]);
    client.Queue(schema->typeName, CompactJson::Serialize(members));
}

// Leaves DeviceId and AdvertisingTrackingEnabled alone, as QueueClientInit sets them from the
// identity, and does not touch GameVersion either.
void FillClientInit(TarnwickEvents::ClientInit& record)
{
    const device::DeviceFacts& facts = device::Device::instance().system.Facts();
    record.BundleId = TarnwickDefaults::BundleId();
    record.ClientGameVersion = ApplicationVersion();
    record.ClientModuleVersion = TarnwickDefaults::ClientModuleVersion();
    record.DeviceArchitecture = facts.processorType;
    record.DeviceDisplayHeight = facts.screenHeight;
    record.DeviceDisplayWidth = facts.screenWidth;
    record.DeviceLanguage = TarnwickDefaults::DeviceLanguage();
    record.DeviceName = facts.model;
    record.DeviceNrCores = facts.processorCount;
    record.DeviceRam = facts.memoryMegabytes;
    record.DeviceType = TarnwickDefaults::DeviceType();
    record.OsVersion = facts.operatingSystem;
    record.Timezone = TarnwickDefaults::Timezone();
    record.VendorId = facts.applicationId;
}

void QueueClientInit(Tarnwick& client, TarnwickEvents::ClientInit record)
{
    // The answer comes through a callback, so the record is captured by copy and may outlive this
    // call. The client is held by reference, which is why the callback is tied to its lifetime.
    // The lambda is mutable because it completes its own copy.
    device::Device::instance().system.RequestAdvertisingIdentity(
        client.lifetime().Guard([&client, record](const device::AdvertisingIdentity& identity) mutable {
            ReportDeviceId(client.metrics, identity);
            record.AdvertisingTrackingEnabled = identity.adTrackingState == "enabled";
            // An empty id is not written, since Check would log an error for an empty DeviceId.
            // The record then keeps the value it came with.
            if (!identity.advertisingId.empty())
                record.DeviceId = identity.advertisingId;
            QueueEventRecord(client, record.kRecordName, ToJson(record));
        }));
}

}
