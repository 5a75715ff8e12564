#pragma once

#include "model/cards/Cricketer.h"
#include "model/save/AuctionUserData.h"
#include "model/team/CricketerList.h"
#include "platform/core/Routine.h"
#include "platform/scene/Elements.h"

// What the player dialogs show of a card beside its views: how much rest it lacks, its listing on the market and what
// a quick sale would bring.

namespace ui
{

namespace PlayerCardState
{

/// Fitness points short of the card's most.
int MissingFitness(const model::Cricketer& card);
/// An advert brings no more than the card lacks.
bool OffersAdvertRecovery(const model::Cricketer& card);
/// The card's listing; `Invalid` without a game.
model::AuctionUserData::Listing Listing(const model::Cricketer& card);
/// "+" and the money a quick sale brings, with its icon; empty for a card whose rating no sell band reaches.
std::string QuickSellText(const model::Cricketer& card);
/// A design value as a signed whole number: "+10".
std::string SignedWhole(float value);
bool IsCaptain(const model::Cricketer& card);
/// The squad's own object of the card, which a change on the backend replaces; null for a card it does not hold.
model::CricketerPtr AsTheSquadHoldsIt(const model::CricketerPtr& card);
/// A career figure as "12", "12.5" or "12.33".
std::string HistoryValue(float value);
/// Plays the recovery advert behind the loading dialog; `onEnd` hears whether it was watched to the end.
void PlayRecoveryAdvert(const Lifetime& owner, std::function<void(bool watched)> onEnd);
/// Rests the card for a tea break or a watched advert. Once the squad holds the rested card, `onDone` runs and the
/// screen shown is drawn again.
void RequestRecovery(const model::Cricketer& card, bool watchedAd, std::function<void()> onDone);

}

/// The two countdowns of a shown card: to the end of its listing and to its next recovery. A dialog forgets both
/// times whenever it shows a card, so that a card without one never counts down another's.
class PlayerCardTimers
{
public:
    PlayerCardTimers() = default;
    PlayerCardTimers(const PlayerCardTimers&) = delete;
    ~PlayerCardTimers();

    void Forget();
    void RememberListing(int64_t endTicks) { mTransferListEndTime = endTicks; }
    void RememberFitness(int64_t updateTicks) { mFitnessUpdateTime = updateTicks; }
    /// Stops the running countdowns and starts one for each time remembered. `onListingEnd` runs at its zero.
    void Refresh(const scene::Label& listingLabel, const scene::Label& fitnessLabels,
                 std::function<void()> onListingEnd = {});

    int64_t transferListEndTime() const { return mTransferListEndTime; }
    int64_t fitnessUpdateTime() const { return mFitnessUpdateTime; }
    bool isListingCountdownRunning() const { return mListingCountdown.IsRunning(); }
    bool isFitnessCountdownRunning() const { return mFitnessCountdown.IsRunning(); }

private:
    int64_t mFitnessUpdateTime = 0;
    int64_t mTransferListEndTime = 0;
    RoutineHandle mListingCountdown;
    RoutineHandle mFitnessCountdown;
};

}
