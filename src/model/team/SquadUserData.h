#pragma once

#include "model/team/CricketerList.h"
#include "model/team/CricketerUserData.h"
#include "model/team/FieldingUserData.h"

#include <optional>

namespace model
{

struct SquadUserPreferences
{
    /// Whether the club bats first when it wins the toss.
    bool startBatting = true;
    /// The club's call: true for heads.
    bool coinToss = false;

    RECORD(SquadUserPreferences, startBatting, coinToss);

    bool operator==(const SquadUserPreferences&) const = default;
};

/// A club's cards and how it lines them up. Cards are named by their uids.
struct SquadUserData
{
    std::vector<std::string> starters;
    /// One entry for each over.
    std::vector<std::string> bowlingOrder;
    std::vector<std::string> battingOrder;
    std::string captainID;
    /// Opponents and matches see only these, so they include every starter. The owner's own squad is built from the
    /// `CricketerCollection`s instead.
    std::vector<CricketerUserData> players;
    int maxBucket = 1;
    /// A place in `DesignData::formations`.
    int formationID = 0;
    int activeGuardplay = 0;
    int activePowerplay = 0;
    std::vector<FieldingUserData> guardplayFieldingData;
    std::vector<FieldingUserData> powerplayFieldingData;
    std::optional<SquadUserPreferences> preferences = SquadUserPreferences{};

    RECORD(SquadUserData, starters, bowlingOrder, battingOrder, captainID, players, maxBucket, formationID,
           activeGuardplay, activePowerplay, guardplayFieldingData, powerplayFieldingData, preferences);

    /// Mends the record and returns true, or makes one from the cards, in their order, when there is none.
    static bool Validate(std::shared_ptr<SquadUserData>& record, const CricketerList& cards = {});
    /// Fills an empty batting or bowling order from the cards, when there are any.
    void ValidatePlayerOrder(const CricketerList& cards);
    /// Draws a new captain when the squad no longer holds the old one.
    void ValidateCaptain();
    void ValidatePreferences();

    /// Whether two entries of `players` are the same player.
    bool HasDuplicates() const;

    /// The id of the chosen layout; -1 for a value that is no play style.
    int GetActiveLayoutID(Playstyle playstyle) const;
    /// The saved order of the chosen layout, or null.
    const FieldingUserData* GetFieldingData(Playstyle playstyle) const;
    const FieldingUserData* GetFieldingData(Playstyle playstyle, int id) const;

    /// The user-data keys of the account's card collections, in order.
    std::vector<std::string> GetCollectionKeys() const;
};

}
