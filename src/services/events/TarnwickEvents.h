/*
 * Plain data for the service's events: a caller fills the fields it knows and leaves the others
 * unset. Because the fields are optional, an unset one differs from a zero, a false or an empty
 * text, which count as set. RECORD repeats the field names of its struct, so a field that is
 * added, renamed or removed has to change in both places.
 */
#pragma once

#include "foundation/json/Record.h"

#include <cstdint>
#include <optional>
#include <string>

/// The typed events of the events service. A field that is not set is not sent; EventSchema.cpp has their keys
/// and limits.
namespace services::TarnwickEvents
{

using Text = std::optional<std::string>;

struct CardPackOpening
{
    Text Result;
    Text Type;
    // False says that the video was not watched, while unset says nothing about it.
    std::optional<bool> VideoWatchedAfterOpening;
    std::optional<bool> VideoWatchedAtStart;

    RECORD(CardPackOpening, Result, Type, VideoWatchedAfterOpening, VideoWatchedAtStart);
};

// BundleId, ClientModuleVersion, DeviceLanguage, DeviceType and Timezone share their names with
// functions of TarnwickDefaults, which return text that fits these fields.
struct ClientInit
{
    std::optional<bool> AdvertisingTrackingEnabled;
    Text BundleId;
    Text ClientGameVersion;
    Text ClientModuleVersion;
    Text DeviceArchitecture;
    std::optional<double> DeviceDisplayHeight;
    std::optional<double> DeviceDisplayWidth;
    Text DeviceId;
    Text DeviceLanguage;
    Text DeviceName;
    std::optional<int32_t> DeviceNrCores;
    std::optional<int64_t> DeviceRam;
    Text DeviceType;
    Text GameVersion;
    Text OsVersion;
    Text Timezone;
    Text VendorId;

    RECORD(ClientInit, AdvertisingTrackingEnabled, BundleId, ClientGameVersion, ClientModuleVersion, DeviceArchitecture,
           DeviceDisplayHeight, DeviceDisplayWidth, DeviceId, DeviceLanguage, DeviceName, DeviceNrCores, DeviceRam,
           DeviceType, GameVersion, OsVersion, Timezone, VendorId);
};

struct ClientInitExtended
{
    std::optional<bool> NotificationsEnabled;

    RECORD(ClientInitExtended, NotificationsEnabled);
};

struct ExternalIdUpdate
{
    Text Id;
    Text Type;

    RECORD(ExternalIdUpdate, Id, Type);
};

struct FtueTracker
{
    Text Metadata;

    RECORD(FtueTracker, Metadata);
};

struct InAppPurchase
{
    Text LocalCurrency;
    Text LocalPrice;
    Text ProductFamily;
    Text ProductId;
    std::optional<double> PurchaseValue;
    Text Receipt;

    RECORD(InAppPurchase, LocalCurrency, LocalPrice, ProductFamily, ProductId, PurchaseValue, Receipt);
};

struct Init
{
    Text AbTestName;
    Text Country;
    Text GameVersion;
    Text LoginType;
    Text Platform;
    Text Variant;

    RECORD(Init, AbTestName, Country, GameVersion, LoginType, Platform, Variant);
};

struct Match
{
    std::optional<int64_t> Duration;
    Text MatchId;

    RECORD(Match, Duration, MatchId);
};

struct NotificationInteracted
{
    Text NotificationId;

    RECORD(NotificationInteracted, NotificationId);
};

// AppNotifications reports an area and an id after a notification is handed to the system, and
// leaves out those marked as timed.
struct NotificationSent
{
    Text Category;
    Text NotificationId;

    RECORD(NotificationSent, Category, NotificationId);
};

// AppNotifications::SetNotificationEnabled reports a source's name and the new state. A switch-off
// has to be an explicit false here, since an unset field would not be sent.
struct NotificationsEnabled
{
    Text EnableType;
    std::optional<bool> Enabled;

    RECORD(NotificationsEnabled, EnableType, Enabled);
};

struct Session
{
    std::optional<int64_t> SessionLength;

    RECORD(Session, SessionLength);
};

struct SpecialOffers
{
    Text Type;

    RECORD(SpecialOffers, Type);
};

struct TutorialSteps
{
    Text StepName;
    std::optional<int32_t> StepNumber;

    RECORD(TutorialSteps, StepName, StepNumber);
};

struct VideoDeal
{
    Text VideoId;
    std::optional<int32_t> VideoSequence;

    RECORD(VideoDeal, VideoId, VideoSequence);
};

struct VirtualCurrencyEarning
{
    // A double, whereas VirtualCurrencyPurchase holds its amount as a 32-bit integer, so code that
    // serves both has to convert.
    std::optional<double> CurrencyAmount;
    Text CurrencyName;
    std::optional<int64_t> HcBalance;
    Text ProductFamily;
    Text ProductId;
    std::optional<int64_t> ScBalance;

    RECORD(VirtualCurrencyEarning, CurrencyAmount, CurrencyName, HcBalance, ProductFamily, ProductId, ScBalance);
};

struct VirtualCurrencyPurchase
{
    std::optional<int32_t> CurrencyAmount;
    Text CurrencyName;
    std::optional<int64_t> HcBalance;
    Text ProductFamily;
    Text ProductId;
    std::optional<int64_t> ScBalance;

    RECORD(VirtualCurrencyPurchase, CurrencyAmount, CurrencyName, HcBalance, ProductFamily, ProductId, ScBalance);
};

}
