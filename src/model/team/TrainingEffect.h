#pragma once

namespace model
{

class Cricketer;
struct TrainingSession;

constexpr int kMaxFocus = 5;

/// What a training session takes from one card and gives it, with the card's trait counted.
struct TrainingEffect
{
    TrainingEffect(const TrainingSession& session, const Cricketer& card);

    float hours;
    /// Before the cap of `kMaxFocus`.
    int focusGained;
    int fitnessCost;
};

/// Whether a card with this focus has room for the session's own gain. What a trait adds may go to waste.
bool HasRoomForSession(int focus, const TrainingSession& session);

}
