#pragma once

#include "model/save/PackUserData.h"

#include <memory>
#include <string>
#include <string_view>

namespace model
{
class Cricketer;
struct CricketerUserData;
struct PlayerDatabaseEntry;
}

namespace backend
{

class Career;

/// The player's cards. They all stand in the squad record's `players`, which the career copies to the collection.
class Cards
{
public:
    explicit Cards(Career& career) : mCareer(career) {}

    /// The entry that holds a card, or null. It lasts until the next `Add` or `Remove`.
    const model::CricketerUserData* Find(std::string_view uid) const;
    /// What is printed on a card; null for one that the player does not have.
    const model::PlayerDatabaseEntry* PlayerOf(std::string_view uid) const;
    /// The card on its own, without its fitness or focus; null for one that the player does not have.
    std::shared_ptr<model::Cricketer> Build(const std::string& uid) const;
    bool Owns(int playerID, model::Variant variant) const;
    int Count() const;

    bool IsStarter(std::string_view uid) const;
    bool IsUnsellable(std::string_view uid) const;
    /// Listed, or expired or sold and not yet dealt with.
    bool IsInAuction(std::string_view uid) const;
    bool IsInTraining(std::string_view uid) const;

    /// Gives the player a new copy, and says what a reveal shows of it.
    model::PackResultEntry Add(const model::PlayerDatabaseEntry& player, bool isUnsellable = false);
    /// Takes a reserve away, with its fitness, focus and career figures. A card that is missing, starts or is in
    /// training is a `CallError`. An auction's listing is the caller's to remove.
    void Remove(std::string uid);

private:
    Career& mCareer;
};

}
