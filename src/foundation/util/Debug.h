#pragma once

#include <fmt/core.h>

#include <atomic>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

inline namespace foundation
{

/// How the game writes to the log, from any thread. The level is behaviour: an error on the main thread opens the
/// error dialog and reloads the game.
namespace Debug
{

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

template <class... Arguments>
void LogFormat(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    Log(fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void LogWarningFormat(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    LogWarning(fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void LogErrorFormat(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    LogError(fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// A warning made of the pieces, with nothing between them.
template <class... Pieces>
void LogWarningCat(const Pieces&... pieces)
{
    LogWarning((std::string() + ... + fmt::format("{}", pieces)));
}

}

namespace DebugUtility
{

/// An entry that carries this anywhere never reaches the player.
constexpr std::string_view kHandledMark = "[handled]";

// Log a failure that the code has dealt with: once as plain text, then as an exception marked as handled.
void LogExceptionSilent(std::string_view text);
void LogExceptionSilent(std::string_view text, const std::exception& cause);
void LogExceptionSilent(const std::exception& exception);

// The developer switches, with the values that ship. They are atomic because the backend's thread reads some.

/// Matches and criteria run without a game around them, for the developer's card-database screen.
inline std::atomic<bool> matchTestingRunning = false;
inline std::atomic<bool> showAllBundles = false;
inline std::atomic<bool> testingPreRegisterUser = false;
inline std::atomic<bool> skipStartGameIntro = false;
inline std::atomic<bool> skipMatches = false;
inline std::atomic<bool> useAI = true;
/// The AI also decides for the player's team while a match is skipped.
inline std::atomic<bool> useAIForPlayer = false;
/// The quick-match start boost and the losing-streak protection.
inline std::atomic<bool> usePlayerTeamBoosts = true;
/// The boost by the difference between the teams' ratings.
inline std::atomic<bool> useTeamBoosts = true;
/// In a quick match the player's team plays itself.
inline std::atomic<bool> mirrorMatch = false;
/// The opponent's fitness and focus come from its records and are not drawn.
inline std::atomic<bool> testingSimulator = false;
inline std::atomic<bool> matchResultsGenerationRawTeamRatings = false;

}

}

namespace GameUtility
{

inline std::atomic<bool> localUseGeneratedPersonDataOveride = false;

/// Logs an error when the expression is false, and goes on.
void Assert(bool expression);

}
