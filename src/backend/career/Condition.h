#pragma once

#include "platform/core/DateTime.h"

#include <span>
#include <string>

namespace model
{
class Cricketer;
struct FitnessUserData;
}

namespace backend
{

class Career;

/// The fitness and focus of the player's cards. Every tired card recovers on the hour, so the record has one timer,
/// and a card that is fully fit or has no focus has no entry.
class Condition
{
public:
    explicit Condition(Career& career) : mCareer(career) {}

    /// Applies the recovery that has fallen due by that moment.
    void Recover(DateTime until);
    /// Tires those who played and spends their focus. For a match that ended while the player was away, give the
    /// moment at which it did, so that the side rests between such matches.
    void AfterMatch(std::span<const std::string> uids, DateTime when);

    /// As of the last recovery.
    int FitnessOf(const model::Cricketer& card) const;
    /// With the recovery that will have fallen due by that moment, which is not applied.
    int FitnessAt(const model::Cricketer& card, DateTime moment) const;
    /// The same, by a fitness record that the career had at another time.
    static int FitnessAt(const model::FitnessUserData& record, const model::Cricketer& card, DateTime moment);
    /// Stays between nothing and the card's maximum. Recover first.
    void ChangeFitness(const model::Cricketer& card, int change, DateTime when);
    /// Stays between nothing and full focus. Gives the change that was made.
    int ChangeFocus(const std::string& uid, int change);

private:
    void ResetTimer();

    Career& mCareer;
};

}
