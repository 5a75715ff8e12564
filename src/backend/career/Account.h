#pragma once

#include "foundation/json/Record.h"
#include "model/cards/Nationality.h"
#include "platform/core/DateTime.h"

#include <optional>
#include <string>

namespace backend
{

/// What the backend knows of a player apart from the career. It stays when the career is erased.
struct Account
{
    DateTime created;
    DateTime lastLogin;
    std::string displayName;
    std::optional<model::CountryCode> location;
    std::string languageTag;
    std::string countryTag;
    std::string contactEmail;
    /// The backend sends no messages, so it needs to know only that a device has registered.
    std::string pushTokenHash;
    /// How many seeds and ids have been handed out, so that none comes twice.
    int64_t serial = 0;
    /// Real money: the payments that have been granted, so that none is granted twice, and their sum.
    std::vector<std::string> grantedReceiptHashes;
    int64_t centsPaid = 0;

    RECORD(Account, created, lastLogin, displayName, location, languageTag, countryTag, contactEmail, pushTokenHash,
           serial, grantedReceiptHashes, centsPaid);
};

/// How far a career's calendar has got. An account has a career exactly when it has this record.
struct CareerDays
{
    /// The latest day on which a call was made. A clock that is set back does not bring a day round twice.
    DateTime today;
    /// The latest day that counted as a login.
    DateTime lastLoginDay;

    RECORD(CareerDays, today, lastLoginDay);
};

}
