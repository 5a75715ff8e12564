#pragma once

#include "foundation/util/CriteriaObject.h"

#include <cstdint>
#include <string>

/// The text variables: what a text's placeholders and a criteria expression read. The caller hands a value of them
/// to the one lookup or test that reads them, so no text sees what another caller gave its own:
///
///     Localisation::Localise(kDaysAndHours, {.intValue1 = days, .intValue2 = hours});
///
/// Objects are referred to without being owned, and must outlive the call.
struct StringVariableParser
{
    int64_t longValue = 0;
    /// {Number}
    int intValue1 = 0;
    /// {Number2}
    int intValue2 = 0;
    /// {Number3}
    int intValue3 = 0;
    /// {FloatingPoint} and {Percentage}
    float floatValue1 = 0;
    /// {String1}, {String}, {Variable}, {TraitName} and {TeamName}
    std::string stringValue1;
    /// {String2} and {DilemmaImpact}
    std::string stringValue2;
    /// {String3}
    std::string stringValue3;
    /// {String4}
    std::string stringValue4;
    bool isHomeTeam = false;
    /// The store item that `IsPermanentBundle` asks about.
    std::string storeItemID;

    /// {SubjectTeam_Name}: a `model::Team`.
    CriteriaObject subjectTeam;
    /// {Subject_Name}, {Scout_Name} and {FootballerID}: a `model::Person`, as which a card is given too.
    CriteriaObject subject;
    /// {Subject2_Name}: a `model::Person`.
    CriteriaObject subject2;
    /// {SimPlayer_Name}: the engine's `SimPlayer`.
    CriteriaObject simPlayer;
    /// {Delivery_Batter_Name}: the engine's `BallState`.
    CriteriaObject ballState;
    /// {PTC_AvgOVR}: a `model::TradeChallengeEntry`.
    CriteriaObject currentChallenge;
    /// Whose game the text's names are read in, as a `model::CriteriaContext`. Without one, the game's own.
    CriteriaObject context;
};
