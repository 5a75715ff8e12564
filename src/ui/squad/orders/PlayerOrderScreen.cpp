/*
 * Runs the screen on which the batting and bowling orders are edited, and saves them when the
 * player leaves. The editor widget works on its own lists, which are compared here with the
 * squad's saved orders. A request to leave first needs a valid bowling order, then either passes
 * at once because nothing differs or is held while a save is sent. The answer to that save clears
 * the in-flight flag, checks the saved record and only then runs the held action.
 */
#include "ui/squad/orders/PlayerOrderScreen.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/career/SquadService.h"
#include "game/ports/Dialogs.h"
#include "model/team/Team.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/navigation/UINavigation.h"

#include <algorithm>
#include <fmt/format.h>

namespace ui
{

using model::CricketerList;
using model::CricketerPtr;
using model::PlayerOrder;

namespace
{

std::string Joined(const CricketerList& order)
{
    return fmt::format("{}", fmt::join(model::UidsOf(order), ", "));
}

const char* TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

}

void PlayerOrderScreen::OnCreate()
{
    navigationOptions = {.mode = NavigationMode::ShowBoth, .showHomeButton = true, .showBackButton = true};
    // The toggles are looked up by the index of the order they stand for, so the names must stay
    // in this sequence. Without the editor the list stays empty, which the bounds check on entry
    // allows for.
    if (playerOrderWidget)
        for (const char* name : {"battingOrderToggle", "bowlingOrderToggle"})
            m_Toggles.emplace_back(playerOrderWidget->node.Find(name));
}

void PlayerOrderScreen::OnStart()
{
    // The editor gets a function instead of lists, so it can read the saved orders again whenever
    // it calls it.
    if (playerOrderWidget)
        playerOrderWidget->OnStart([](PlayerOrder order) { return OrderSquad().GetPlayerOrder(order); }, {});
    UIScreen::OnStart();
}

void PlayerOrderScreen::OnEnter()
{
    UIScreen::OnEnter();
    if (playerOrderWidget)
        playerOrderWidget->Setup(m_CurrentPlayerOrder);
    // The editor is set up for the tab first, then the toggle is switched on to match it.
    if (const int index = ToIndex(m_CurrentPlayerOrder); index < std::ssize(m_Toggles) && m_Toggles[index])
        m_Toggles[index].SetIsOn(true);
}

void PlayerOrderScreen::OnUpdate()
{
    UIScreen::OnUpdate();
    if (!game::Game::isActive() || !playerOrderWidget)
        return;
    // An over without a bowler keeps the player here until he has filled it.
    const bool isValid = playerOrderWidget->IsValid();
    if (UINavigation* navigation = UIManager::instance().navigation)
    {
        navigation->SetBackButtonInteractable(isValid);
        navigation->ToggleTopBarInteraction(isValid);
    }
}

void PlayerOrderScreen::OnExit()
{
    // The update may have blocked the top bar for an unfilled over. The bar belongs to the shared
    // navigation, so it is released here for whatever screen comes next.
    if (UINavigation* navigation = UIManager::instance().navigation)
        navigation->ToggleTopBarInteraction(true);
    UIScreen::OnExit();
}

UIScreen::NavigationResult PlayerOrderScreen::OnBackButton()
{
    // With the over popup open, back closes only the popup. Its working copy is not confirmed, so
    // the editor's bowling order stays as it was.
    UIPlayerOrderScreenSelectBowlerWidget* popup = playerOrderWidget ? playerOrderWidget->popup() : nullptr;
    if (popup && popup->node.activeSelf())
    {
        popup->Close();
        return NavigationResult::HandledByScreen;
    }
    return UIScreen::OnBackButton();
}

bool PlayerOrderScreen::AllowScreenChange(std::function<void()> OnAllowScreenChange)
{
    if (!game::Game::isActive())
        return true;
    // An over without a bowler keeps the player here whichever way he leaves, as the back button does, and says why.
    if (playerOrderWidget && !playerOrderWidget->IsValid())
    {
        // A mere question, asked without an action, gets its refusal silently.
        if (OnAllowScreenChange)
            game::Game::instance().dialogs.ShowSmallInfo(Localisation::Localise("KVO_Order_2"));
        return false;
    }
    // Only a real leave saves: a question is answered with what a leave would find now.
    if (!OnAllowScreenChange)
        return !mSyncingUserData;
    // False from the sync means that nothing had to be sent: the change is allowed at once and the
    // action is not run here. True means that a save is in flight, so the change is refused now
    // and the action runs after a good answer.
    return !SyncingUserData(std::move(OnAllowScreenChange));
}

bool PlayerOrderScreen::SyncingUserData(std::function<void()> inCallback)
{
    if (!playerOrderWidget)
        return mSyncingUserData;
    const UIPlayerOrderWidget& editor = *playerOrderWidget;
    const CricketerList& batting = editor.currentBattingOrder();
    const CricketerList& bowling = editor.currentBowlingOrder();
    // An order with a gap is not sent. The steps below read the uid of the opening bowler and of
    // every entry, so they rely on this check.
    if (ContainsElement(batting, nullptr) || ContainsElement(bowling, nullptr))
        return false;

    const auto isUnchanged = [this](const CricketerList& edited, const CricketerList& saved) {
        return std::ranges::equal(edited, saved, comparer);
    };
    const CricketerList& savedBatting = OrderSquad().GetPlayerOrder(PlayerOrder::Batting);
    const CricketerList& savedBowling = OrderSquad().GetPlayerOrder(PlayerOrder::Bowling);
    const bool battingChanged = !isUnchanged(batting, savedBatting);
    const bool bowlingChanged = !isUnchanged(bowling, savedBowling);
    const CricketerList fielders = OrderSquad().GetFielders();
    // The opening bowler is the first entry of the bowling order. If he still has a place in the
    // field, a save is needed even when both orders equal the saved ones.
    const bool isOpenerAFielder = !bowling.empty() && std::ranges::any_of(fielders, [&](const CricketerPtr& fielder) {
        return fielder->uid == bowling.front()->uid;
    });

    // A call made during a save ends here with true. It sends nothing more, and its callback is
    // not kept.
    if ((!battingChanged && !bowlingChanged && !isOpenerAFielder) || mSyncingUserData)
        return mSyncingUserData;

    // Set before the request goes out, so that further calls find the save in flight and do not
    // send it twice.
    mSyncingUserData = true;
    Debug::LogFormat("{} || {} || {}", TrueOrFalse(battingChanged), TrueOrFalse(bowlingChanged),
                     TrueOrFalse(isOpenerAFielder));
    if (battingChanged)
        Debug::LogFormat("{}\n{}", Joined(batting), Joined(savedBatting));
    if (bowlingChanged)
        Debug::LogFormat("{}\n{}", Joined(bowling), Joined(savedBowling));

    // The new opening bowler leaves the place that he held in the field, and the former one takes it.
    std::vector<model::PlayerSwap> swaps;
    if (isOpenerAFielder)
    {
        // Takes the wicket keeper and the current fielders out of the starters. If eleven starters
        // include one keeper and nine other fielders, one card remains, and it swaps places with
        // the new opener. If nobody remains, no swap is sent.
        CricketerList others = Where(OrderSquad().starters(), [&](const CricketerPtr& starter) {
            return starter->data().position != model::Position::WicketKeeper &&
                   !std::ranges::any_of(fielders, [&](const CricketerPtr& fielder) { return fielder == starter; });
        });
        if (!others.empty())
            swaps.push_back({bowling.front()->uid, others.front()->uid});
    }

    // An order that did not change travels as an empty list, which the check of the answer reads
    // as not sent. A batter's uid goes in once, at its first place.
    std::vector<std::string> battingList;
    if (battingChanged)
        for (const std::string& uid : model::UidsOf(batting))
            if (!ContainsElement(battingList, uid))
                battingList.push_back(uid);
    // Repeated uids stay in this list, because each entry is one over and a bowler holds several.
    std::vector<std::string> bowlingList;
    if (bowlingChanged)
        bowlingList = model::UidsOf(bowling);

    // The answer handler owns copies of the sent lists, since the editor's lists may have changed
    // by the time it runs. The guard ties it to the screen's lifetime.
    game::Game::instance().squadService.RequestSetPlayerOrder(
        battingList, bowlingList, swaps,
        lifetime.Guard([this, battingList, bowlingList, callback = std::move(inCallback)] {
            // Cleared before anything else: after a failure the next leave can send again, and
            // after a success the callback can ask for the screen change without being held by
            // this save.
            mSyncingUserData = false;
            // An answer that could not be read leaves the saved orders as they were. The edits stay on the screen,
            // and the player, told so, may leave again to send them once more.
            if (!IsSaved(battingList, bowlingList))
            {
                game::Game::instance().dialogs.ShowBlock(Localisation::Localise("KVO_Order_14"),
                                                         Localisation::Localise("KVO_Order_15"));
                return;
            }
            // Remembers the tab that is open in the editor, so that the next entry starts on it.
            if (playerOrderWidget)
                m_CurrentPlayerOrder = playerOrderWidget->playerOrder();
            if (callback)
                callback();
        }));
    // Reads the flag again because an answer that arrives during the request has already cleared
    // it.
    return mSyncingUserData;
}

bool PlayerOrderScreen::IsSaved(const std::vector<std::string>& batting, const std::vector<std::string>& bowling) const
{
    // Without a squad record there is nothing to confirm the save, so it counts as failed.
    const auto& record = game::Game::instance().save().squadUserData;
    if (!record)
        return false;
    // An empty list was not sent and passes. A sent one must match the record uid by uid, in the
    // same sequence.
    return (batting.empty() || record->battingOrder == batting) && (bowling.empty() || record->bowlingOrder == bowling);
}

}
