/*
 * Fills small widgets for notifications, the assistant, money and a login reward. The notification
 * badge is the live one: while enabled it is connected to the manager's refresh signal, and each
 * Setup works out its whole look again from the kinds it watches. The assistant widget counts open
 * kinds when it is entered, and the last two write their labels when their Setup is called. Badge,
 * assistant and money all check for an active game before they read from it.
 */
#include "ui/squad/UISmallTeamWidgets.h"

#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/career/NotificationsManager.h"
#include "game/economy/FinancesManager.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "model/design/FreeRewardDesignData.h"
#include "model/text/Icons.h"
#include "presentation/graphics/UIColors.h"
#include "ui/framework/UIManager.h"

#include <map>

using model::Notification;

namespace ui
{

namespace
{

constexpr std::string_view kAssistantDialog = "UIAssistantDialogBox";
constexpr TextId kUpgradeAvailable = MainText(1811);

/// Ids of the front-end table, by the kind's bubble.
const std::map<Notification, std::vector<int>>& BubbleTexts()
{
    using enum Notification;
    // Position upgrades are absent because GetNotificationLabel answers them before it looks here.
    // A kind that is in neither place is labelled with its enum name, so a new kind needs an entry
    // to get a localised text.
    static const std::map<Notification, std::vector<int>> texts = {
        {SponsorAvailable, {10001616}},
        {SponsorRewardToCollect, {10000154}},
        {NewKit, {10001369}},
        {NewBadge, {10001618}},
        {FootballerMatchSelectableCritical, {10001619}},
        {FootballerUpgradeAvailable, {10001620}},
        {CareerXPRewardToCollect, {10001621}},
        {MatchIncomeToCollect, {10001621}},
        {LeaderboardRewardToCollect, {10001621}},
        {VIPRewardsAvailable, {10001622}},
        {CupAvailableToJoin, {10000468, 10000623}},
        {NewBundle, {10000873}},
    };
    return texts;
}

bool IsPositionUpgrade(Notification kind)
{
    using enum Notification;
    constexpr Notification upgrades[] = {WickedKeeperUpgradeAvailable, BatterUpgradeAvailable,
                                         BowlerUpgradeAvailable,       AllRounderUpgradeAvailable,
                                         PowerPlayUpgradeAvailable,    NormalPlayUpgradeAvailable};
    return std::ranges::find(upgrades, kind) != std::end(upgrades);
}

/// None, one, or more, each with its own sentence.
std::string CountText(int count, int none, int one, int more)
{
    // The count goes along as intValue1, for a sentence that prints the number.
    return Localisation::Localise(FrontendText(count == 0 ? none : count == 1 ? one : more), {.intValue1 = count});
}

}

// The badge

void UINotificationWidget::OnCreate()
{
    // Names that match no enumerator are skipped, so renaming a Notification value also means
    // changing the layouts that list it. Order matters too, since Setup walks the kinds as they
    // are listed.
    if (node.Has("notifications"))
        for (const std::string& name : node.GetStrings("notifications"))
            if (const std::optional<Notification> kind = EnumFromName<Notification>(name))
                notifications.push_back(*kind);
    if (node.Has("displayType"))
        m_DisplayType = static_cast<DisplayType>(node.GetInt("displayType"));
}

void UINotificationWidget::OnEnter()
{
    UIBase::OnEnter();
    if (game::Game::isActive())
        Setup();
}

void UINotificationWidget::OnEnable()
{
    if (!game::Game::isActive())
        return;
    // Renewing first drops any earlier connection, so enabling twice does not run Setup twice for
    // one refresh.
    mSubscription.Renew();
    game::Game::instance().notificationsManager.refreshNotifications.Connect(mSubscription, [this] { Setup(); });
}

void UINotificationWidget::OnDisable()
{
    // Ends the connection, so a disabled badge is no longer called on a refresh.
    mSubscription.Renew();
}

void UINotificationWidget::Setup()
{
    if (!node || !game::Game::isActive())
        return;
    const game::NotificationsManager& manager = game::Game::instance().notificationsManager;
    std::vector<Notification> active;
    int total = 0;
    std::optional<Notification> textKind;
    // In Text mode the first active text kind ends the loop, so `total` covers just the kinds up
    // to it. With A at 2, text kind B at 1 and C at 4, the total is 3 and C is not looked at; in
    // the other modes the loop runs through and gives 7.
    for (const Notification kind : notifications)
    {
        if (!manager.HasNotification(kind))
            continue;
        active.push_back(kind);
        total += manager.GetNotificationCount(kind);
        if (m_DisplayType == DisplayType::Text && game::NotificationsManager::IsTextNotification(kind))
        {
            textKind = kind;
            break;
        }
    }

    // A text kind is told by the bubble alone, so it keeps the yellow badge off.
    const bool isShown = !active.empty() && !textKind;
    yellowNotificationContainer.SetActive(isShown);
    if (isShown && m_DisplayType == DisplayType::Numeric)
    {
        counterLabel.SetText(std::to_string(total));
        m_ExclamationObject.SetActive(false);
        m_CounterObject.SetActive(true);
    }
    else if (isShown && m_DisplayType == DisplayType::Exclamation)
    {
        m_ExclamationObject.SetActive(true);
        m_CounterObject.SetActive(false);
    }

    // A layout without a bubble is finished here, with the yellow badge as set above.
    if (!notificationBubble)
        return;
    Notification leading =
        active.empty() ? Notification::Count : game::NotificationsManager::GetMostPriorityNotification(active);
    // `Count` stands for no leading kind. When the priority pick gives none although a text kind
    // was found, the bubble names that text kind.
    if (textKind && leading == Notification::Count)
        leading = *textKind;
    // Without a text kind, the bubble needs a leading kind from this badge's own list, because
    // that kind supplies its label.
    const bool isWatched = std::ranges::find(notifications, leading) != notifications.end();
    const bool showsBubble = textKind || (!active.empty() && isWatched);
    notificationBubble.SetActive(showsBubble);
    if (!showsBubble)
        return;
    notificationLabel.SetText(GetNotificationLabel(leading));
    notificationBubbleCounter.SetText(std::to_string(total));
    // The bubble stands in for the badge.
    yellowNotificationContainer.SetActive(false);
}

std::string UINotificationWidget::GetNotificationLabel(Notification kind)
{
    if (IsPositionUpgrade(kind))
        return Localisation::Localise(kUpgradeAvailable);
    const auto found = BubbleTexts().find(kind);
    if (found == BubbleTexts().end())
        return EnumName(kind);
    std::string text;
    // CupAvailableToJoin has two ids: its texts are joined by one space, with none in front of the
    // first.
    for (const int id : found->second)
        text += (text.empty() ? "" : " ") + Localisation::Localise(FrontendText(id));
    return text;
}

// The assistant

void UIAssistantWidget::OnStart()
{
    UIBase::OnStart();
    // Until the game has the assistant, there is nothing for the button to open.
    const bool hasAssistant = UIManager::exists() && UIManager::instance().dialogBoxManager.HasDialog(kAssistantDialog);
    viewButton.SetActive(hasAssistant);
    viewButton.OnClick(lifetime, [] {
        // Fetched at each click rather than captured, so no dialog pointer is held between clicks,
        // and a null result opens nothing.
        if (UIDialogBox* assistant = UIManager::instance().dialogBoxManager.GetDialog(kAssistantDialog))
            assistant->Show();
    });
}

void UIAssistantWidget::OnEnter()
{
    UIBase::OnEnter();
    // Counts the kinds that have a notification and, where container lists are given, shows either
    // the to-do or the done node at the same index. The layout's lists therefore have to follow
    // the order of assistantTasks. Suggestions pass null for both and are just counted.
    const auto countOpen = [](const std::vector<Notification>& kinds, const scene::Many<scene::Node>* todo,
                              const scene::Many<scene::Node>* done) {
        int open = 0;
        for (int i = 0; i < std::ssize(kinds); ++i)
        {
            const bool isPresent =
                game::Game::isActive() && game::Game::instance().notificationsManager.HasNotification(kinds[i]);
            if (todo)
                (*todo)[i].SetActive(isPresent);
            if (done)
                (*done)[i].SetActive(!isPresent);
            open += isPresent ? 1 : 0;
        }
        return open;
    };
    // Must outlive the two references below, which bind to it when no game is active. Both counts
    // are then 0 and the labels take their sentences for none.
    const std::vector<Notification> none;
    const game::NotificationsManager* badges =
        game::Game::isActive() ? &game::Game::instance().notificationsManager : nullptr;
    const std::vector<Notification>& tasks = badges ? badges->assistantTasks : none;
    const std::vector<Notification>& suggestions = badges ? badges->assistantSuggestions : none;
    taskLabel.SetText(
        CountText(countOpen(tasks, &taskTodoContainers, &taskDoneContainers), 10001585, 10001586, 10001587));
    suggestionsLabel.SetText(CountText(countOpen(suggestions, nullptr, nullptr), 10001588, 10001589, 10001590));
}

// Money and the social reward

void UIMoneyWidget::Setup(int inDisplayOffset)
{
    const int money = game::Game::isActive() ? game::Game::instance().financesManager.money() : 0;
    // A cost still to be paid comes in as a negative offset: money of 500 with an offset of -800
    // gives -300 and shows the overdrawn backing. An amount of exactly 0 does not. Without an
    // active game the offset stands alone.
    const int amount = inDisplayOffset + money;
    wageBudgetLabel.SetText(GameUtility::GetAutoScaledCurrencyString(amount, GameUtility::CurrencyMode::Full, true));
    outOfBudgetBacking.SetActive(amount < 0);
}

void UIFacebookWidget::Setup()
{
    const int reward = model::FreeRewardDesignData::instance()->facebookInfluenceReward;
    loginRewardLabel.SetText(GameUtility::GetAutoScaledCurrencyString(reward, GameUtility::CurrencyMode::Full,
                                                                      model::Currency::Money, false, true));
    loginContainer.SetActive(false);
}

}
