#pragma once

#include "foundation/util/Enum.h"
#include "model/criteria/CriteriaContext.h"

#include <optional>
#include <string>

namespace services
{

/// What the planner reads of a career. Times are UTC.
struct NotificationFacts
{
    /// Holds the user's records and the server's time.
    model::CriteriaContext criteria;
    std::string playerId;
    std::optional<DateTime> energyRechargeTime;
    /// Known once the next league match's opponent has been loaded.
    std::optional<DateTime> nextMatchStart;
};

/// Where a tapped notification leads, by the name of the screen.
ENUM(NotificationTarget, QuickMatchScreen, MissionsScreen, SeasonStoreScreen, FieldingSelectionScreen, SquadScreen,
     StoreScreen, FitnessScreen, TrainingScreen, TransferStatusScreen, PreMatchScreen, Trade_ChallengeSelectScreen);

/// What notifications need of the application and its screens.
class NotificationHost
{
public:
    virtual ~NotificationHost() = default;

    /// Nothing unless the player is logged in and a game is active and ready.
    virtual std::optional<NotificationFacts> Facts() const = 0;
    virtual bool HasLeague() const = 0;

    /// While it is set, a return from a page of the system does not reload the game.
    virtual void SetLongTimeout(bool isSet) = 0;
    virtual void ShowReminderDialog() = 0;
    virtual void OpenScreen(NotificationTarget target) = 0;
};

}
