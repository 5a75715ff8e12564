/*
 * Implements the games service, sign-in and credential lookup locally. Answers go through Later
 * rather than straight to the caller. Achievement progress is loaded once on construction and
 * saved whenever a report raises it, while being signed in is not saved.
 */
#include "platform/device/Accounts.h"

#include "platform/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace device
{

constexpr std::string_view kStateName = "achievements";
constexpr double kComplete = 100;

LocalGamesService::LocalGamesService()
{
    LoadState(kStateName, [this](const nlohmann::json& state) { state.get_to(mProgress); });
}

void LocalGamesService::Authenticate(std::function<void(SignInStatus)> onAnswer)
{
    // Both the flag and the result are read from nextSignIn when the callback runs, so a change
    // made after the call still counts.
    Later([this, onAnswer = std::move(onAnswer)] {
        mIsAuthenticated = nextSignIn == SignInStatus::Success;
        onAnswer(nextSignIn);
    });
}

void LocalGamesService::RequestServerSideAccess(std::function<void(const std::string&)> onAnswer)
{
    // The code is settled at the call: a sign-in that is still pending yields the empty text.
    Later([onAnswer = std::move(onAnswer), code = mIsAuthenticated ? Identifier("games") : ""] { onAnswer(code); });
}

void LocalGamesService::LoadAchievements(std::function<void(const std::vector<Achievement>&)> onAnswer)
{
    std::vector<Achievement> achievements;
    if (mIsAuthenticated)
        for (const auto& [id, percent] : mProgress)
            achievements.push_back({id, percent, percent >= kComplete});
    Later([onAnswer = std::move(onAnswer), achievements] { onAnswer(achievements); });
}

void LocalGamesService::ReportProgress(const std::string& id, double percent, std::function<void(bool)> onAnswer)
{
    bool isStored = mIsAuthenticated;
    // Progress only rises: after 60, a report of 40 changes nothing and still answers true. The
    // lookup also creates an entry at 0 for an unknown id, which LoadAchievements then lists.
    if (isStored && mProgress[id] < percent && mProgress[id] < kComplete)
    {
        mProgress[id] = std::min(percent, kComplete);
        isStored = SaveState(kStateName, mProgress);
    }
    if (onAnswer)
        Later([onAnswer = std::move(onAnswer), isStored] { onAnswer(isStored); });
}

void LocalGamesService::ShowAchievements()
{
    for (const auto& [id, percent] : mProgress)
        Logger::Write(LogType::Log, fmt::format("Achievement {}: {:.0f}%", id, percent));
}

void LocalSignInService::Login(std::function<void(const Response&)> onAnswer)
{
    // Exactly one of token and error is meant to be filled, and nextError decides which as the
    // call is made.
    const Response response{nextError.empty() ? Identifier("sign-in") : "", nextError};
    Later([onAnswer = std::move(onAnswer), response] { onAnswer(response); });
}

std::string LocalCredentialStore::Get(const std::string& key) const
{
    return mCredentials.contains(key) ? mCredentials.at(key) : std::string();
}

}
