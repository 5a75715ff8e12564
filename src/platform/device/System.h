#pragma once

#include "platform/core/Signal.h"
#include "platform/device/StandIn.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace device
{

/// What the window system says of the application. Whoever runs the frames raises these.
struct ApplicationEvents
{
    Signal<bool> Focused;
    Signal<bool> Paused;
    Signal<> Quitting;
    bool IsQuitting = false;
};

/// Texts that would go with a crash report, by key.
using CrashMetadata = std::map<std::string, std::string>;

struct DeviceFacts
{
    std::string applicationId = "zembrolt";
    /// "linux", "android" or "ios".
    std::string platform = "linux";
    std::string operatingSystem;
    std::string model;
    std::string processorType;
    int processorCount = 1;
    int64_t memoryMegabytes = 0;
    int screenWidth = 1280;
    int screenHeight = 720;
    float dpi = 96;
};

struct AdvertisingIdentity
{
    std::string advertisingId;
    /// "enabled", "disabled" or "exception".
    std::string adTrackingState;
    std::string exception;
};

enum class HapticPattern
{
    Selection,
    LightImpact,
    MediumImpact,
    Warning,
    Failure,
};

/// The operating system's small services.
class System
{
public:
    virtual ~System() = default;

    virtual const DeviceFacts& Facts() const = 0;
    /// Stays the same for as long as the game is installed. A guest logs in with it, so it is never logged.
    virtual std::string UniqueIdentifier() const = 0;
    /// Whether the device has its id already, as it has once it has logged in.
    virtual bool HasUniqueIdentifier() const = 0;
    virtual void RequestAdvertisingIdentity(std::function<void(const AdvertisingIdentity&)> onAnswer) = 0;
    virtual bool IsInternetReachable() const = 0;

    virtual bool SupportsHaptics() const = 0;
    virtual void PlayHaptic(HapticPattern pattern) = 0;

    // The store's review prompt takes two steps. Each answers with an error's name, or with nothing.
    using ReviewCallback = std::function<void(std::optional<std::string> error)>;
    virtual void RequestReviewFlow(ReviewCallback onAnswer) = 0;
    virtual void LaunchReviewFlow(ReviewCallback onAnswer) = 0;

    /// Raised to open a web address in the browser.
    Signal<const std::string&> OpenUrl;
};

/// A desktop. It has no advertising id and no motor, and it counts as online because the backend is on it.
class LocalSystem final : public System, StandIn
{
public:
    LocalSystem();

    const DeviceFacts& Facts() const override { return facts; }
    std::string UniqueIdentifier() const override { return Identifier("device"); }
    bool HasUniqueIdentifier() const override { return HasIdentifier("device"); }
    void RequestAdvertisingIdentity(std::function<void(const AdvertisingIdentity&)> onAnswer) override;
    bool IsInternetReachable() const override { return isOnline; }
    bool SupportsHaptics() const override { return hasHaptics; }
    void PlayHaptic(HapticPattern pattern) override { lastHaptic = pattern; }
    void RequestReviewFlow(ReviewCallback onAnswer) override;
    void LaunchReviewFlow(ReviewCallback onAnswer) override;

    DeviceFacts facts;
    AdvertisingIdentity advertisingIdentity{.adTrackingState = "disabled"};
    bool isOnline = true;
    bool hasHaptics = false;
    std::optional<HapticPattern> lastHaptic;
    std::optional<std::string> reviewError;
    int reviewPrompts = 0;
};

}
