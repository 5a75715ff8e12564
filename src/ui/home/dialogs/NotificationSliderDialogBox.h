#pragma once

#include "game/ports/DialogRequests.h"
#include "model/databases/MatchPrepCategory.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/home/dialogs/UIMatchPreparationDialogBox.h"
#include "ui/widgets/UIMissionsScreenWidget.h"
#include "ui/widgets/UIPlayerData.h"
#include "ui/widgets/UISeasonEndMissionWidget.h"

#include <map>
#include <variant>

namespace model
{
struct PlayerDatabaseEntry;
}

namespace ui
{

/// The banner that slides in over any screen to tell of something that happened meanwhile: a player signed, a mission
/// done, a player put on the market, a task of the match preparation done. It shows one notice at a time, for less time
/// the more are waiting, closes by itself, by a sideways swipe or a tap, and a tap leads to where the notice is acted
/// on.
class NotificationSliderDialogBox : public UIDialogBox
{
public:
    /// In the order in which waiting notices are shown.
    NESTED_ENUM(NotificationType, SignPlayer, MissionComplete, PlayerOnMarket, MatchPreparation, EOSMissionComplete,
                Count);
    using Payload = std::variant<std::shared_ptr<const model::PlayerDatabaseEntry>, int, model::CricketerPtr,
                                 const model::MatchPrepDatabaseEntry*>;
    using Requests = std::tuple<game::MatchPrepBanner, game::MissionComplete, game::EOSMissionComplete,
                                game::SignPlayerNotice, game::PlayerOnMarketNotice>;
    using UIDialogBox::UIDialogBox;

    void OnStart() override;

    void ShowSignPlayer(const model::PlayerDatabaseEntry& entry);
    void ShowMissionComplete(const std::vector<int>& missionIDs);
    void ShowEOSMissionComplete(const std::vector<int>& missionIDs);
    void ShowPlayerOnMarket(model::CricketerPtr card);
    void ShowMatchPrep(model::MatchPrepCategory category);

    void OnRequest(const game::MatchPrepBanner& request) { ShowMatchPrep(request.category); }
    void OnRequest(const game::MissionComplete& request) { ShowMissionComplete(request.missionIDs); }
    void OnRequest(const game::EOSMissionComplete& request) { ShowEOSMissionComplete(request.stageIDs); }
    void OnRequest(const game::SignPlayerNotice& request);
    void OnRequest(const game::PlayerOnMarketNotice& request) { ShowPlayerOnMarket(request.card); }

    /// Shows the first waiting notice, unless one is up or the daily login rewards are open.
    void ShowNext();
    /// The slide-in calls it when the notice is in place.
    void StartCloseCountdownTimer();
    /// The outro calls it when it ends.
    void HideAfterAnimation();

    // A swipe across the banner, in canvas units.
    void OnSwipeStart();
    void OnSwipeEnd(float dx, float dy);

    float currentTargetTime() const { return m_CurrentTargetTime; }
    bool isShowing() const { return m_Showing; }
    NotificationType currentType() const { return m_CurrentNotificationType; }
    int queuedCount() const;

    /// Of the dialog's asset.
    float m_CloseSwipeThreshold = 40;
    float m_TimeDecrementPerNotification = 1;
    float m_MaxTargetTime = 3;

protected:
    void OnCloseButton() override;

private:
    static constexpr float kMinimumTargetTime = 1;
    static constexpr std::string_view kCloseAnimation = "NotificationSliderOutro";

    void AddNotification(NotificationType type, Payload payload);
    bool CanQueueNotification(NotificationType type) const;
    bool CanShow() const;
    void Show(NotificationType type, const Payload& payload);
    Routine CloseCountdown();
    void StartHideAnimation();
    bool ShouldDisableInteraction() const;

    scene::Many<scene::Node> notificationContainers{this, "notificationContainers"};
    scene::One<UIPlayerData> signPlayerData{this, "signPlayerData"};
    scene::One<UIMissionsScreenWidget> missionEntry{this, "missionEntry"};
    scene::One<UISeasonEndMissionWidget> eosMissionEntry{this, "eosMissionEntry"};
    scene::One<UIPlayerData> playerOnMarketData{this, "playerOnMarketData"};
    scene::One<UIMatchPreparationItemEntry> matchPrepData{this, "matchPrepData"};
    scene::PointerArea swipeArea{this, "swipeArea"};

    NotificationType m_CurrentNotificationType = NotificationType::Count;
    std::map<NotificationType, std::vector<Payload>> m_QueuedNotifications;
    bool m_Showing = false;
    bool m_IsSwiping = false;
    bool m_IsClicking = false;
    bool m_ForceClose = false;
    float m_CurrentTargetTime = 0;
    scene::Point mSwipeStart;
    RoutineHandle mCountdown;
};

}
