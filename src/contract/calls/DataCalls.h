#pragma once

#include "foundation/json/Record.h"
#include "platform/core/DateTime.h"

#include <map>
#include <string>
#include <vector>

// The calls that read the time, title data, records, balances and files.

namespace contract
{

struct GetTimeResult
{
    DateTime Time;

    RECORD(GetTimeResult, Time);
};

struct GetTitleDataRequest
{
    std::vector<std::string> Keys;

    RECORD(GetTitleDataRequest, Keys);
};

struct GetTitleDataResult
{
    /// The JSON text of each key that the backend has.
    std::map<std::string, std::string> Data;

    RECORD(GetTitleDataResult, Data);
};

struct GetUserDataRequest
{
    /// Empty for the caller's own records.
    std::string PlayFabId;
    std::vector<std::string> Keys;

    RECORD(GetUserDataRequest, PlayFabId, Keys);
};

struct GetUserDataResult
{
    /// The JSON text of each record that the account has.
    std::map<std::string, std::string> Data;

    RECORD(GetUserDataResult, Data);
};

struct VirtualCurrencyRechargeTime
{
    int RechargeMax = 0;
    /// When the next unit arrives.
    DateTime RechargeTime;
    int SecondsToRecharge = 0;

    RECORD(VirtualCurrencyRechargeTime, RechargeMax, RechargeTime, SecondsToRecharge);
};

/// By two-letter currency code.
struct GetUserInventoryResult
{
    std::map<std::string, int> VirtualCurrency;
    std::map<std::string, VirtualCurrencyRechargeTime> VirtualCurrencyRechargeTimes;

    RECORD(GetUserInventoryResult, VirtualCurrency, VirtualCurrencyRechargeTimes);
};

struct GetContentDownloadUrlRequest
{
    std::string HttpMethod = "GET";
    /// The file's path.
    std::string Key;
    bool ThruCDN = false;

    RECORD(GetContentDownloadUrlRequest, HttpMethod, Key, ThruCDN);
};

struct GetContentDownloadUrlResult
{
    std::string URL;

    RECORD(GetContentDownloadUrlResult, URL);
};

}
