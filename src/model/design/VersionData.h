#pragma once

#include "model/design/TitleData.h"

#include <map>
#include <optional>
#include <string>

namespace model
{

/// What one version of the application may do.
struct SpecificVersionData
{
    bool isStagingEnviroment = false;
    bool isLive = false;
    /// Ends the name of every server function that this version calls. Without one, the built-in table's counts.
    std::optional<std::string> azureFunctionPostfix;
    bool forceUpdateAndroid = false;
    bool forceUpdateIOS = false;
    bool softUpdateAndroid = false;
    bool softUpdateIOS = false;

    bool forceUpdateAny() const { return forceUpdateAndroid || forceUpdateIOS; }

    RECORD(SpecificVersionData, isStagingEnviroment, isLive, azureFunctionPostfix, forceUpdateAndroid, forceUpdateIOS,
           softUpdateAndroid, softUpdateIOS);
};

/// The rules of each application version that the backend knows.
struct VersionData : TitleData
{
    static constexpr TitleBlock kBlock = TitleBlock::VersionData;

    VersionData();

    /// By the full application version.
    std::map<std::string, SpecificVersionData, std::less<>> data;

    RECORD(VersionData, data);
};

struct ServerFallbackVersionData
{
    std::string fallback_cluster_name;
    std::string fallback_cluster_ipv4;
    std::string fallback_cluster_ipv6;

    RECORD(ServerFallbackVersionData, fallback_cluster_name, fallback_cluster_ipv4, fallback_cluster_ipv6);
};

/// Fallback server clusters. The client only carries them.
struct ServerFallbackData : TitleData
{
    static constexpr TitleBlock kBlock = TitleBlock::ServerFallbackData;

    std::map<std::string, ServerFallbackVersionData, std::less<>> data;

    RECORD(ServerFallbackData, data);
};

}
