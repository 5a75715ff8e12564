#pragma once

#include "backend/PaymentCheck.h"
#include "model/cards/Nationality.h"
#include "platform/core/DateTime.h"

#include <optional>
#include <string>

inline namespace platform
{
class Folder;
}

namespace backend
{

class Handlers;
class ParsedEntries;
class Store;
class TitleDataPublisher;

/// What the backend is told of the machine that it runs on.
struct Circumstances
{
    /// Fixes the ids of new accounts, from which all their draws follow.
    std::optional<int32_t> seed;
    /// Where the player plays from.
    std::optional<model::CountryCode> country;
    /// Without it, nothing can be bought for real money.
    PaymentCheck isPaid;
    /// A posted match is paid only when the engine plays it out as posted. Tests of the rules that pay for a result
    /// turn this off, to post results that no seed gives.
    bool replaysPostedMatches = true;
    /// The device has logged in to a career in this folder before, so that a career file that is missing has been
    /// lost, and no new one is made in its place.
    bool hasPlayedBefore = false;
};

/// What one call can reach beyond its own player's career. The time stands still during the call.
struct World
{
    Store& store;
    ParsedEntries& parsedEntries;
    TitleDataPublisher& titleData;
    const Folder& folder;
    const Handlers& handlers;
    const Circumstances& circumstances;
    DateTime now;
    /// For the start's login: the career that nothing logged in to any more, which the device's id was given back to.
    std::optional<std::string> careerOfLostCredentials;
    /// The id of the server function's call, when it came with one.
    std::string callID;
    bool isResend = false;
};

}
