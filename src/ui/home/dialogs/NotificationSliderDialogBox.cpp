/*
 * Queues notices by type and plays them one after another in a single banner. The methods that
 * announce something add to the queue and call ShowNext, which takes one notice out and has Show
 * fill its widget. The end of the slide-in starts the countdown, whose end plays the outro and
 * moves on to the next notice or hides the dialog. Taps and swipes don't close the banner
 * themselves: they set m_ForceClose, which the countdown reads. m_Showing keeps a second notice
 * from replacing the one on display.
 */
#include "ui/home/dialogs/NotificationSliderDialogBox.h"

#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/ports/ScreenRequests.h"
#include "model/cards/Cricketer.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/save/TutorialPlayerData.h"
#include "platform/core/FrameLoop.h"
#include "services/Services.h"
#include "ui/framework/BuiltScreens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/tutorial/TutorialManager.h"

#include <cmath>

namespace ui
{

namespace
{

/// While it shows, notices wait.
constexpr std::string_view kDailyLoginDialog = "UIDailyLoginRewardDialogBox";
/// The tutorial that explains the match preparation, during which its notices would only be in the way.
constexpr int kMatchPrepTutorial = 21;

constexpr game::Screen kNoTapScreens[] = {game::Screen::PackRevealScreen, game::Screen::MatchScreen,
                                          game::Screen::MatchLoadingScreen, game::Screen::QuickMatchScreen,
                                          game::Screen::LoadingScreen};

}

void NotificationSliderDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    animator.OnEnded(lifetime, [this] {
        const std::string state = animator.state();
        // Whatever state ends other than the outro counts as the slide-in, so a further animation
        // in this layout would start the countdown too.
        if (state == kCloseAnimation)
            HideAfterAnimation();
        else
            StartCloseCountdownTimer();
    });
    swipeArea.OnBeginDrag(lifetime, [this](scene::Point at) {
        mSwipeStart = at;
        OnSwipeStart();
    });
    swipeArea.OnEndDrag(lifetime, [this](scene::Point at) {
        OnSwipeEnd(std::abs(at.x - mSwipeStart.x), std::abs(at.y - mSwipeStart.y));
    });
    swipeArea.OnTap(lifetime, [this](scene::Point) { OnCloseButton(); });
}

int NotificationSliderDialogBox::queuedCount() const
{
    int count = 0;
    for (const auto& [type, payloads] : m_QueuedNotifications)
        count += static_cast<int>(payloads.size());
    return count;
}

// Queueing

void NotificationSliderDialogBox::ShowSignPlayer(const model::PlayerDatabaseEntry& entry)
{
    // The entry is copied into shared ownership, because the notice may wait until after the
    // caller's reference has gone.
    AddNotification(NotificationType::SignPlayer, std::make_shared<const model::PlayerDatabaseEntry>(entry));
    ShowNext();
}

void NotificationSliderDialogBox::OnRequest(const game::SignPlayerNotice& request)
{
    if (const auto* entry =
            model::Databases::instance().playerDatabase().FindPlayerData(request.playerID, request.variant))
        ShowSignPlayer(*entry);
}

void NotificationSliderDialogBox::ShowMissionComplete(const std::vector<int>& missionIDs)
{
    if (missionIDs.empty())
        return;
    for (const int id : missionIDs)
        AddNotification(NotificationType::MissionComplete, id);
    // The whole batch is queued before the first is shown, so the display time is already
    // shortened for it.
    ShowNext();
}

void NotificationSliderDialogBox::ShowEOSMissionComplete(const std::vector<int>& missionIDs)
{
    if (missionIDs.empty())
        return;
    for (const int id : missionIDs)
        AddNotification(NotificationType::EOSMissionComplete, id);
    ShowNext();
}

void NotificationSliderDialogBox::ShowPlayerOnMarket(model::CricketerPtr card)
{
    AddNotification(NotificationType::PlayerOnMarket, std::move(card));
    ShowNext();
}

void NotificationSliderDialogBox::ShowMatchPrep(model::MatchPrepCategory category)
{
    AddNotification(NotificationType::MatchPreparation,
                    model::Databases::instance().matchPrepDatabase().GetEntry(category));
    ShowNext();
}

bool NotificationSliderDialogBox::CanQueueNotification(NotificationType type) const
{
    // Match preparation notices are refused only while the tutorial's saved progress exists and is
    // incomplete; without a running game, a tutorial manager or a record they pass. A refused
    // notice is dropped, not kept for later.
    if (type != NotificationType::MatchPreparation || !game::Game::isActive() || !TutorialManager::exists())
        return true;
    const model::TutorialSaveData* progress =
        TutorialManager::instance().nonsequential.TryGetTutorialData(kMatchPrepTutorial);
    return !progress || progress->complete;
}

void NotificationSliderDialogBox::AddNotification(NotificationType type, Payload payload)
{
    if (!CanQueueNotification(type))
        return;
    // A notice added while others wait or the banner is up takes a step off the display time, down
    // to the minimum. With the header's defaults, four notices added to an idle banner set it to
    // 3, 2, 1 and 1 seconds in turn. The maximum returns when a notice arrives with the queue
    // empty and the node inactive.
    if (!m_QueuedNotifications.empty() || node.activeSelf())
    {
        if (m_CurrentTargetTime > 0)
            m_CurrentTargetTime = std::max(kMinimumTargetTime, m_CurrentTargetTime - m_TimeDecrementPerNotification);
    }
    else
        m_CurrentTargetTime = m_MaxTargetTime;
    m_QueuedNotifications[type].push_back(std::move(payload));
}

// Showing

bool NotificationSliderDialogBox::CanShow() const
{
    const std::vector<std::string> open = UIManager::instance().dialogBoxManager.GetOpenDialogs();
    return std::ranges::find(open, kDailyLoginDialog) == open.end();
}

void NotificationSliderDialogBox::ShowNext()
{
    if (m_Showing || !CanShow() || m_QueuedNotifications.empty())
        return;
    // The map is ordered by type, which is the order of display.
    const auto first = m_QueuedNotifications.begin();
    const NotificationType type = first->first;
    // The payload is copied out before the erase, which would leave a reference to it dangling. An
    // emptied type leaves the map as well, since empty() on the map is what tells that nothing is
    // waiting.
    const Payload payload = first->second.front();
    first->second.erase(first->second.begin());
    if (first->second.empty())
        m_QueuedNotifications.erase(first);
    Show(type, payload);
}

void NotificationSliderDialogBox::Show(NotificationType type, const Payload& payload)
{
    // OnCloseButton reads this type to decide where a tap leads. Its number also picks the
    // container, so the layout must list the containers in enum order.
    m_CurrentNotificationType = type;
    for (int i = 0; i < notificationContainers.size(); ++i)
        notificationContainers[i].SetActive(i == static_cast<int>(type));
    animator.Rebind();

    // Each case reads the variant alternative that was queued for its type. std::get throws on a
    // mismatch, so both sides must change together.
    switch (type)
    {
    case NotificationType::SignPlayer:
        if (const auto& entry = std::get<std::shared_ptr<const model::PlayerDatabaseEntry>>(payload);
            entry && signPlayerData)
            signPlayerData->Setup(*entry, model::KitMode::Count);
        break;
    case NotificationType::MissionComplete:
        if (missionEntry)
            missionEntry->Setup(std::get<int>(payload));
        break;
    case NotificationType::EOSMissionComplete:
        if (eosMissionEntry)
            eosMissionEntry->Setup(std::get<int>(payload));
        break;
    case NotificationType::PlayerOnMarket:
        if (const auto& card = std::get<model::CricketerPtr>(payload); card && playerOnMarketData)
            playerOnMarketData->Setup(card, model::KitMode::Count);
        break;
    case NotificationType::MatchPreparation:
        if (const auto* entry = std::get<const model::MatchPrepDatabaseEntry*>(payload); entry && matchPrepData)
            matchPrepData->Setup(*entry);
        break;
    default:
        break;
    }
    m_Showing = true;
    UIDialogBox::Show();
}

// Closing

void NotificationSliderDialogBox::StartCloseCountdownTimer()
{
    // Stopping the old routine first leaves one countdown running, so an earlier one can't close a
    // later notice.
    mCountdown.Stop();
    mCountdown = UIManager::instance().StartRoutine(CloseCountdown());
}

Routine NotificationSliderDialogBox::CloseCountdown()
{
    // A notice that has been up for 1.5 seconds of 3 closes after another 0.5 if the time drops to
    // 2. A tap or swipe during the slide-in isn't lost: m_ForceClose is still set when the
    // countdown starts and ends it without a wait.
    float elapsed = 0;
    // The display time is read every frame: a notice that arrives meanwhile shortens this one.
    while (elapsed < m_CurrentTargetTime && !m_ForceClose)
    {
        co_await NextFrame();
        elapsed += FrameLoop::instance().frame().deltaTime;
    }
    StartHideAnimation();
}

void NotificationSliderDialogBox::StartHideAnimation()
{
    // The flags are cleared before ShowNext, which returns at once while m_Showing is set; a
    // left-over m_ForceClose would also cut the next notice short.
    m_Showing = false;
    m_IsSwiping = false;
    m_IsClicking = false;
    m_ForceClose = false;
    animator.Play(kCloseAnimation);
    if (!m_QueuedNotifications.empty())
        ShowNext();
}

void NotificationSliderDialogBox::HideAfterAnimation()
{
    // Notices can still be waiting here when the daily login dialog holds them back; the banner
    // then hides and keeps its queue for a later ShowNext.
    if (!m_QueuedNotifications.empty() && CanShow())
        ShowNext();
    else
        UIDialogBox::Hide();
}

// Applies to taps alone: a swipe closes the banner on these screens too.
bool NotificationSliderDialogBox::ShouldDisableInteraction() const
{
    const UIScreen* screen = UIManager::instance().currentScreen();
    return screen && std::ranges::find(kNoTapScreens, screen->ScreenType()) != std::end(kNoTapScreens);
}

void NotificationSliderDialogBox::OnCloseButton()
{
    // m_IsClicking lets one tap count per notice, as it stays set until StartHideAnimation clears
    // it.
    if (m_IsSwiping || m_IsClicking || ShouldDisableInteraction())
        return;
    m_IsClicking = true;
    game::Screens& screens = game::Game::instance().screens;
    const auto leadTo = [&screens](game::Screen screen) {
        if (IsScreenBuilt(screen))
            screens.ChangeScreen(screen, {.addToBackStack = true});
    };
    switch (m_CurrentNotificationType)
    {
    case NotificationType::MissionComplete:
        services::Services::instance().analytics.firebase.SendBasicEvent(
            services::FirebaseAnalyticsEvents::MISSION_NOTIFICATION_CLICKED);
        leadTo(game::Screen::MissionsScreen);
        break;
    case NotificationType::EOSMissionComplete:
        leadTo(game::Screen::SeasonEndScreen);
        break;
    case NotificationType::SignPlayer:
        leadTo(game::Screen::SquadScreen);
        break;
    case NotificationType::PlayerOnMarket:
        // To the card's running listing.
        if (IsScreenBuilt(game::Screen::TransferStatusScreen))
            UIManager::instance().Open(game::TransferStatusSection{game::TransferStatusSection::kActive});
        break;
    case NotificationType::MatchPreparation:
        UIManager::instance().dialogBoxManager.GetDialog<UIMatchPreparationDialogBox>().Show();
        break;
    default:
        break;
    }
    m_ForceClose = true;
}

void NotificationSliderDialogBox::OnSwipeStart()
{
    m_IsSwiping = true;
}

void NotificationSliderDialogBox::OnSwipeEnd(float dx, float dy)
{
    if (!node.activeSelf())
        return;
    // A swipe that is no closing one leaves the notice to be tapped.
    m_IsSwiping = false;
    // With the threshold at 40, a drag of 60 across and 20 down closes, while 60 across and 80
    // down, or exactly 40 across, doesn't. The distances are absolute, so left and right count
    // alike.
    if (dx > m_CloseSwipeThreshold && dx > dy)
        m_ForceClose = true;
}

}
