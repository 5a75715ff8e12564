#pragma once

#include "client/calls/CallEnding.h"

/// The small services that the client's parts share.
namespace client::PlayfabUtilities
{

/// The title that this build talks to: the production one, unless the setting TITLE_ID names another.
std::string GetPlayfabTitleId();
constexpr std::string_view kDevelopmentTitleId = "D3E71";
constexpr std::string_view kProductionTitleId = "A4C90";

std::string GetVersion();
const std::string& GetCatalogVersion();

/// The default handling of a backend error: the player is shown it, and can only reload the game.
void OnErrorCallback(const contract::BackendError& error);

/// The career file is damaged: the player is told so, and may restore the backup that the error names, or leave.
/// Nothing is written to the file meanwhile. Only while the interface is up.
void OnCareerDamaged(const contract::BackendError& error);

/// Sets the name under which others see the account.
void UpdateDisplayName(const std::string& name, Action onDone = {});

/// The bot that stands in for an account that is gone, always the same one. Empty when there are no bots.
std::string GetSubstituteBotID(std::string_view playerID);

}
