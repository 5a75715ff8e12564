#pragma once

#include "foundation/text/StringVariableParser.h"
#include "model/criteria/CriteriaValue.h"
#include "platform/core/DateTime.h"

namespace model
{

class CriteriaResolvers;
class Person;
class Team;
struct SaveData;

/// The names that records alone can answer. Higher layers copy the table and register theirs in the copy.
const CriteriaResolvers& ModelCriteria();

/// Whose game a criteria text is asked about, and when, with the text variables that the caller hands it. It owns
/// nothing, so it is made for the occasion.
struct CriteriaContext
{
    /// The user's club.
    const Team* team = nullptr;
    /// The user's records, for a caller that has not built the club. Otherwise the club's are read.
    const SaveData* save = nullptr;
    /// The user's profile.
    const Person* player = nullptr;
    /// The server's time.
    DateTime now;
    /// The match that is being played, as the engine's `SimData`.
    CriteriaObject simulation;
    const CriteriaResolvers* resolvers = &ModelCriteria();
    /// What this test or text alone reads, such as the delivery that commentary describes.
    StringVariableParser variables;

    // Each throws `CriteriaError` when there is none.
    const Team& RequireTeam() const;
    const SaveData& RequireSave() const;
};

}
