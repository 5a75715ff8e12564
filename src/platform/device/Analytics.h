#pragma once

#include "platform/device/StandIn.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace device
{

using EventValue = std::variant<std::string, int64_t, double, bool>;
using EventValues = std::vector<std::pair<std::string, EventValue>>;

/// The mobile analytics SDK.
class MobileAnalytics
{
public:
    virtual ~MobileAnalytics() = default;

    /// Answers with the status, which is "Available" when the SDK can run.
    virtual void CheckAndFixDependencies(std::function<void(const std::string& status)> onChecked) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    /// Answers with nothing when the request failed.
    virtual void GetAnalyticsInstanceId(std::function<void(std::optional<std::string>)> onAnswer) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void LogEvent(std::string_view name, const EventValues& parameters) = 0;
};

/// The install-attribution SDK.
class Attribution
{
public:
    struct AdRevenue
    {
        std::string monetizationNetwork;
        int mediationNetwork = 0;
        double revenue = 0;
        std::string currency;
    };

    virtual ~Attribution() = default;

    virtual void SetCustomerUserId(std::string_view customerId) = 0;
    /// Starts the SDK and its ad-revenue module.
    virtual void Start(std::string_view devKey, std::string_view appId, bool isDebug) = 0;
    virtual void SendEvent(std::string_view name, const EventValues& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

/// The analytics service that takes custom events.
class CustomAnalytics
{
public:
    virtual ~CustomAnalytics() = default;

    virtual void CustomEvent(std::string_view name, const EventValues& values) = 0;
};

/// Where the three stand-ins write: a line of JSON an event, with "time", "sdk", "event", "user" and "values".
/// When the file is full its older half is dropped. Nothing leaves the machine.
class AnalyticsJournal
{
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    static constexpr size_t kSizeLimit = 1 << 20;

    static void Write(std::string_view sdk, std::string_view user, std::string_view event, const EventValues& values);
};

class LocalMobileAnalytics final : public MobileAnalytics, StandIn
{
public:
    void CheckAndFixDependencies(std::function<void(const std::string&)> onChecked) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { mIsCollecting = enabled; }
    void GetAnalyticsInstanceId(std::function<void(std::optional<std::string>)> onAnswer) override;
    void SetUserId(std::string_view userId) override { mUserId = userId; }
    void LogEvent(std::string_view name, const EventValues& parameters) override;

    std::string dependencyStatus = "Available";

private:
    std::string mUserId;
    bool mIsCollecting = false;
};

class LocalAttribution final : public Attribution
{
public:
    void SetCustomerUserId(std::string_view customerId) override { mCustomerId = customerId; }
    void Start(std::string_view devKey, std::string_view appId, bool isDebug) override;
    void SendEvent(std::string_view name, const EventValues& values) override;
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    std::string mCustomerId;
};

class LocalCustomAnalytics final : public CustomAnalytics
{
public:
    void CustomEvent(std::string_view name, const EventValues& values) override;
};

}
