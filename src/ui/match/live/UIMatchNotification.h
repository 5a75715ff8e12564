#pragma once

#include "presentation/ports/MatchScreen.h"
#include "ui/framework/UIBase.h"

#include <vector>

namespace engine
{
class BallState;
class SimData;
class SimPlayer;
}

namespace ui
{

/// One banner: what it says of the player and the match.
class UIMatchNotificationEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    const scene::Label player{this, "player"};
    const scene::Label figures{this, "figures"};
    const scene::Label detail{this, "detail"};
    // The kind of wicket, on the banners of a wicket.
    const scene::Node wicketLBW{this, "wicketLBW"};
    const scene::Node wicketBowled{this, "wicketBowled"};
    const scene::Node wicketRunOut{this, "wicketRunOut"};
    const scene::Node wicketStumped{this, "wicketStumped"};
    const scene::Node wicketCaught{this, "wicketCaught"};
    const scene::Node goldenDuck{this, "goldenDuck"};
    // The end of the match, as the user's side sees it.
    const scene::Node won{this, "won"};
    const scene::Node lost{this, "lost"};
    const scene::Node draw{this, "draw"};
};

/// The banners of the live match: boundaries, milestones, wickets and the end of an over, an innings or the match.
/// Each stays up for as long as its layout says, shortened at higher speeds of play, and then closes by itself. Those
/// that the layout marks `waitUntilComplete` hold the playback until they have closed.
class UIMatchNotification : public UIBase
{
public:
    using NotificationType = presentation::MatchNotificationType;
    static constexpr int typeCount = 15;

    using UIBase::UIBase;

    void OnStart() override;
    /// Every frame: closes the banners whose time is up.
    void Update(float unscaledDeltaTime);

    /// The type that a finished ball calls for. A milestone is taken off its player's queue.
    NotificationType GetNotificationType(const engine::BallState& ball) const;
    bool Open(const engine::BallState& ball) { return Open(GetNotificationType(ball), &ball); }
    /// Nothing opens while the match is paused. Without a ball, the match's current one is used.
    bool Open(NotificationType type, const engine::BallState* ball);
    void Hide(NotificationType type);
    void HideAll();

    bool IsNotificationVisible(NotificationType type) const;
    bool IsAnyNotificationVisible() const { return !mActiveEntries.empty(); }
    bool IsWaitableNotificationVisible(NotificationType type) const;
    bool IsAnyWaitableNotificationVisible() const;

    /// The match whose banners these are; null between matches.
    void SetMatch(engine::SimData* match) { mMatch = match; }

private:
    struct Active
    {
        NotificationType type;
        float remainingSec;
    };

    void Fill(NotificationType type, const engine::BallState* ball);
    void ActivateWicketContainers(const UIMatchNotificationEntry& entry, const engine::BallState& ball);
    void ShowPlayer(const engine::SimPlayer* player, bool asBatter, int slot);
    UIMatchNotificationEntry* EntryOf(NotificationType type) const;
    bool IsWaitable(NotificationType type) const;
    float AnimationSpeed() const;

    /// One for each type, in the order of its number; each has `duration` and `waitUntilComplete`.
    scene::Many<UIMatchNotificationEntry> outcomeContainers{this, "notification"};

    engine::SimData* mMatch = nullptr;
    std::vector<Active> mActiveEntries;
};

}
